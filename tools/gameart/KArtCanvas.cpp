/*
 * Keeps each pixel as premultiplied floats, so paint composites source over with one multiply-add
 * per channel. at divides the alpha back out on read, and save rounds the result to bytes for
 * stb_image_write. strip draws each frame on its own canvas and copies it in with place, which
 * overwrites rather than blends.
 */
#include "KArtCanvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>

KArtColor KArtColor::hex(unsigned rgb, float alpha) {
    auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

KArtColor KArtColor::mix(const KArtColor& other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

// Starts all zeros, fully transparent, with four floats per pixel.
KArtCanvas::KArtCanvas(int width, int height)
    : width_(width), height_(height), premultiplied_(static_cast<std::size_t>(width * height * 4), 0.0f) {}

KArtCanvas KArtCanvas::strip(int frames, int frameWidth, int frameHeight,
                             const std::function<void(int, KArtCanvas&)>& draw) {
    KArtCanvas result(frames * frameWidth, frameHeight);
    for (int i = 0; i < frames; ++i) {
        KArtCanvas frame(frameWidth, frameHeight);
        draw(i, frame);
        result.place(frame, i * frameWidth, 0);
    }
    return result;
}

void KArtCanvas::paint(int x, int y, const KArtColor& color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Coverage scales the colour's own opacity; alpha 0.8 at coverage 0.5 paints 0.4, keeping 0.6
    // of what was there.
    const float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    float* p = &premultiplied_[static_cast<std::size_t>((y * width_ + x) * 4)];
    const float source[4] = {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
    for (int i = 0; i < 4; ++i) p[i] = source[i] + p[i] * (1.0f - alpha);
}

void KArtCanvas::place(const KArtCanvas& frame, int left, int top) {
    for (int y = 0; y < frame.height_; ++y) {
        for (int x = 0; x < frame.width_; ++x) {
            // Only pixels past the right or bottom edge are skipped.
            if (left + x >= width_ || top + y >= height_) continue;
            const float* from = &frame.premultiplied_[static_cast<std::size_t>((y * frame.width_ + x) * 4)];
            float* to = &premultiplied_[static_cast<std::size_t>(((top + y) * width_ + left + x) * 4)];
            std::copy(from, from + 4, to);
        }
    }
}

KArtColor KArtCanvas::at(int x, int y) const {
    const float* p = &premultiplied_[static_cast<std::size_t>((y * width_ + x) * 4)];
    // An empty pixel has no colour to recover, so it takes the matte's colour with zero alpha.
    if (p[3] <= 0.0f) return matte_.withAlpha(0.0f);
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

bool KArtCanvas::save(const std::string& path) const {
    std::vector<std::uint8_t> bytes(premultiplied_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const KArtColor c = at(x, y);
            const float channels[4] = {c.r, c.g, c.b, c.a};
            for (int i = 0; i < 4; ++i) {
                // Rounds to nearest: 0.5 gives 0.5 * 255 + 0.5 = 128.0, stored as 128.
                bytes[static_cast<std::size_t>((y * width_ + x) * 4 + i)] =
                    static_cast<std::uint8_t>(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        }
    }
    // Rows are width * 4 bytes apart with no padding; false when the write fails.
    return stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}
