#pragma once
// An RGBA picture that shapes are painted into with "source over"
// compositing, kept premultiplied in floats so that soft edges of
// overlapping shapes blend without dark fringes, and written as a PNG.

#include <functional>
#include <string>
#include <vector>

struct KArtColor {
    float r, g, b, a;

    // From 0xRRGGBB and an opacity.
    static KArtColor hex(unsigned rgb, float alpha = 1.0f);
    KArtColor withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Linear mix towards `other` by t in 0..1.
    KArtColor mix(const KArtColor& other, float t) const;
};

class KArtCanvas {
public:
    KArtCanvas(int width, int height);
    // An animation strip: `frames` pictures of frameWidth x frameHeight side
    // by side in one row, frame i drawn by draw(i, its own canvas).
    static KArtCanvas strip(int frames, int frameWidth, int frameHeight,
                            const std::function<void(int, KArtCanvas&)>& draw);

    int width() const { return width_; }
    int height() const { return height_; }
    // Paints `color` over the pixel with the given coverage (0..1).
    void paint(int x, int y, const KArtColor& color, float coverage);
    // Copies `frame` into this canvas with its top-left at (left, top).
    void place(const KArtCanvas& frame, int left, int top);
    // The colour stored in pixels left fully transparent. Filtering blends a
    // shape's edge with its transparent neighbours, so they carry the shape's
    // own colour rather than black.
    void setMatte(const KArtColor& matte) { matte_ = matte; }
    bool save(const std::string& path) const;

private:
    // Unpremultiplied, as written to the file.
    KArtColor at(int x, int y) const;

    int width_, height_;
    std::vector<float> premultiplied_;  // r, g, b, a per pixel
    KArtColor matte_{0.0f, 0.0f, 0.0f, 0.0f};
};
