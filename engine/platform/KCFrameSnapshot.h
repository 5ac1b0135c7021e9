#pragma once
// Keeps a copy of the last finished frame, taken from the back buffer just
// before the swap, so that it can be written as a PNG at any later time.

#include <cstdint>
#include <string>

namespace KAD {

class KCFrameSnapshot {
public:
    KCFrameSnapshot() = default;
    KCFrameSnapshot(const KCFrameSnapshot&) = delete;
    KCFrameSnapshot& operator=(const KCFrameSnapshot&) = delete;
    ~KCFrameSnapshot();

    // Copies the back buffer (width x height) of the current context.
    void capture(int width, int height);
    // 1 written; -1 no frame captured yet; -108 the file cannot be written.
    int savePng(const std::string& path) const;

private:
    void resize(int width, int height);

    std::uint32_t framebuffer_ = 0;
    std::uint32_t colour_ = 0;
    int width_ = 0, height_ = 0;
    bool captured_ = false;
};

}  // namespace KAD
