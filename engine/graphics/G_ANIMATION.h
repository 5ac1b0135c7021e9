#pragma once
// A sprite that shows one cell of a grid of frames at a time and steps
// through them at a frame rate, forward, backward, looping or ping-ponging.

#include "engine/graphics/G_SPRITE.h"

namespace KAD {

class G_ANIMATION : public G_SPRITE {
public:
    G_ANIMATION();
    explicit G_ANIMATION(const pugi::xml_node& element);

    // The sprite part, then the "ANIMATION" child (false without it).
    bool load(const pugi::xml_node& element) override;
    // Acquires, then sizes the sprite to one grid cell.
    void acquireTexture() override;

    // Columns and rows below 1 count as 1.
    void setGrid(int columns, int rows);
    // Far beyond any sprite sheet; the frame arithmetic squares frame numbers
    // and must stay within an int.
    static constexpr int kMaxFrames = 1 << 15;
    // Frame counts are clamped to 1..kMaxFrames.
    void setFrameCount(int count);
    // Shows frame n (taken modulo the frame count) and restarts the phase.
    void setFrame(int n);
    // One step by the frame delta; true when it advanced the frame.
    bool update();
    // Playing from the first frame (or the last, when not reverese).
    void start();

    bool reverese = true;  // forward playback; the data files spell it so
    bool pingPong = false;
    bool loop = true;
    bool flip = false;
    bool playing = false;
    int current = 0;
    int direction = 1;
    float fps = 1.0f;
    float phase = 0.0f;
    float startDelay = 0.0f;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int frameCount() const { return frameCount_; }

private:
    void onUpperEnd();
    void onLowerEnd();

    int columns_ = 1, rows_ = 1;
    int frameCount_ = 1;
    float cellWidth_ = 1.0f, cellHeight_ = 1.0f;
};

}  // namespace KAD
