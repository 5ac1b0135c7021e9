#include "GlDeviceFixture.h"
#include "PngBytes.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace KAD::test {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kTextured = (kQuadState | RS::TEXTURED) & ~RS::FILTER_MASK;
constexpr std::size_t kCount = 40;

// The shared lists of a loader thread and the drawing thread.
struct Handoff {
    std::mutex mutex;
    std::vector<KS_TEXTURE*> made;   // by the loader, for drawing
    std::vector<KS_TEXTURE*> drawn;  // by the drawing thread, for the loader to release
    std::size_t released = 0;
    std::atomic<bool> stop{false};  // the drawing thread gave up

    std::vector<KS_TEXTURE*> take(std::size_t from) {
        std::lock_guard lock(mutex);
        return {made.begin() + static_cast<std::ptrdiff_t>(from), made.end()};
    }
};

// Makes textures from PNG bytes and as written blanks, hands them over, and
// releases each once it was drawn; also makes and drops some never drawn.
void load(KCGraphicsDevice& device, Handoff& handoff) {
    const std::vector<std::uint8_t> png = pngOf(1, 1, {kRed});
    for (std::size_t i = 0; i < kCount; ++i) {
        KS_TEXTURE* texture = nullptr;
        if (i % 2) {
            texture = device.createTexture(png.data(), png.size());
        } else {
            texture = device.createBlankTexture(1, 1);
            device.writeTexture(texture, &kRed);
        }
        device.releaseTexture(device.createBlankTexture(8, 8));
        std::lock_guard lock(handoff.mutex);
        handoff.made.push_back(texture);
    }
    while (!handoff.stop) {
        {
            std::lock_guard lock(handoff.mutex);
            for (KS_TEXTURE* texture : handoff.drawn) handoff.released += device.releaseTexture(texture) == 1 ? 1 : 0;
            handoff.drawn.clear();
            if (handoff.released == kCount) return;
        }
        std::this_thread::yield();
    }
}

TEST_F(GlDeviceTest, TexturesFromAnotherThreadAreReadyWhenDrawn) {
    Handoff handoff;
    std::thread loader(load, std::ref(*device_), std::ref(handoff));
    std::size_t seen = 0;
    while (seen < kCount && !HasFailure()) {
        EXPECT_EQ(device_->beginScene(), 1);
        for (KS_TEXTURE* texture : handoff.take(seen)) {
            EXPECT_NE(texture, device_->defaultTexture());
            drawQuad(makeQuad(0, 0, 8, 8, 0xFFFFFFFF), kTextured, texture);
            device_->flush();
            EXPECT_EQ(pixel(4, 4), kRed) << "texture " << seen;
            std::lock_guard lock(handoff.mutex);
            handoff.drawn.push_back(texture);
            ++seen;
        }
        device_->endScene();
    }
    if (HasFailure()) handoff.stop = true;
    loader.join();
    EXPECT_EQ(handoff.released, kCount);
    EXPECT_EQ(device_->beginScene(), 1);  // carries out the queued releases
    EXPECT_EQ(device_->endScene(), 0);
}

}  // namespace
}  // namespace KAD::test
