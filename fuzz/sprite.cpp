// Sprites, animations and nine-part frames from untrusted bytes: each is
// loaded from the document element, given textures, laid out, played through
// its frames and drawn; any number in the data must leave the maths defined.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/G_FRAME9.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/graphics/KTextureSource.h"
#include "engine/platform/KCRecordingDevice.h"

#include <cstdint>

using namespace KAD;

namespace {

// Every name gives one texture of a fixed size.
class AnyName : public KITextureSource {
public:
    explicit AnyName(KCRecordingDevice& device) : texture_(device.createBlankTexture(64, 32)) {}
    KS_TEXTURE* acquire(const std::string&) override { return texture_; }
    void release(KS_TEXTURE*) override {}

private:
    KS_TEXTURE* texture_;
};

KCRecordingDevice& device() {
    static KCRecordingDevice recorder;
    static AnyName names(recorder);
    static const bool installed = (setGraphicsDevice(&recorder), setTextureSource(&names), true);
    (void)installed;
    return recorder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KCRecordingDevice& recorder = device();
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const pugi::xml_node element = document.document_element();

    G_SPRITE sprite(element);
    sprite.acquireTexture();
    sprite.tile();
    sprite.draw();
    (void)sprite.pointerOver();

    G_ANIMATION animation;
    animation.load(element);
    animation.acquireTexture();
    gFrameDelta = 1.0f / 30.0f;
    animation.start();
    for (int i = 0; i < 64; ++i) animation.update();
    animation.draw();

    G_FRAME9 frame;
    frame.load(element);
    frame.setTotalSize(sprite.width(), sprite.height());
    frame.layout();
    G_FRAME9 copy(frame);
    copy.draw();

    recorder.flush();
    recorder.clearRecord();
    gFrameDelta = 0.0f;
    return 0;
}
