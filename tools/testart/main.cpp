// testart: writes the test scene's pictures into a folder: a shaded ball,
// a strip of four animation frames and a soft spark for particles.
//
//   testart OUT_FOLDER

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Image {
    int width, height;
    std::vector<std::uint8_t> rgba;
    // The pixels are row-major at 4 bytes each and start as transparent black.
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}
    void set(int x, int y, float r, float g, float b, float a) {
        std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
        const float channels[4] = {r, g, b, a};
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<std::uint8_t>(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    bool save(const std::string& path) const {
        // The row stride is width * 4 bytes, and stb returns 0 on failure.
        return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
    }
};

// Coverage of a disc of radius r at distance d, one pixel of soft edge.
float disc(float d, float r) { return std::clamp(r - d + 0.5f, 0.0f, 1.0f); }

Image ball() {
    // The centre is at (32, 32), and the disc edge fades out by a radius of 30.5, inside the
    // 32-pixel half-width.
    Image img(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 32.0f, dy = static_cast<float>(y) + 0.5f - 32.0f;
            // The brightest point sits 10 pixels up and left of the centre, and the light falls
            // off over 60 pixels.
            const float light = 1.0f - std::hypot(dx + 10.0f, dy + 10.0f) / 60.0f;
            img.set(x, y, 0.2f + 0.8f * light, 0.3f + 0.5f * light, 0.9f, disc(std::hypot(dx, dy), 30.0f));
        }
    }
    return img;
}

// Four 64 x 64 frames: a bar turning by a quarter of a half turn each frame.
Image strip() {
    Image img(256, 64);
    for (int frame = 0; frame < 4; ++frame) {
        // This angle is pi/4, so the frames turn to 0, 45, 90 and 135 degrees.
        const float angle = static_cast<float>(frame) * 0.7853982f;
        const float c = std::cos(angle), s = std::sin(angle);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - 32.0f, dy = static_cast<float>(y) + 0.5f - 32.0f;
                // These are the pixel's coordinates along the bar and across it.
                const float along = dx * c + dy * s, across = -dx * s + dy * c;
                // The minimum of the two covers the intersection, a 12 by 52 bar, and the maximum
                // below adds a ring about 4 pixels thick at radius 29.
                const float bar = std::min(disc(std::fabs(across), 6.0f), disc(std::fabs(along), 26.0f));
                const float ring = disc(std::fabs(std::hypot(dx, dy) - 29.0f), 2.0f);
                // Each frame sits 64 pixels to the right of the one before, and its green falls
                // 0.85, 0.65, 0.45, 0.25.
                img.set(frame * 64 + x, y, 1.0f, 0.85f - 0.2f * static_cast<float>(frame), 0.2f, std::max(bar, ring));
            }
        }
    }
    return img;
}

Image spark() {
    Image img(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The distance from the centre is given in units of 8 pixels, so alpha falls linearly
            // from about 0.91 at the centre pixels to 0 at the edge.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - 8.0f, static_cast<float>(y) + 0.5f - 8.0f) / 8.0f;
            img.set(x, y, 1.0f, 1.0f, 1.0f, std::clamp(1.0f - d, 0.0f, 1.0f));
        }
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: testart OUT_FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    // The || stops at the first failed save, so the images after it are neither drawn nor written.
    if (!ball().save(folder + "ball.png") || !strip().save(folder + "strip.png") ||
        !spark().save(folder + "spark.png")) {
        std::fprintf(stderr, "testart: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
