// Font descriptions from untrusted bytes: both font kinds read the glyph
// table and draw multi-line text in every alignment. Whatever the numbers,
// nothing may overflow and every drawn corner must be finite.

#include "engine/frame/KEngineGlobals.h"
#include "engine/graphics/KC_FONT.h"
#include "engine/graphics/KC_FONT_MESH.h"
#include "engine/graphics/KHotSpot.h"
#include "engine/platform/KCRecordingDevice.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace KAD;

namespace {

KCRecordingDevice& device() {
    static KCRecordingDevice recorder;
    static const bool installed = (setGraphicsDevice(&recorder), true);
    (void)installed;
    return recorder;
}

void checkDrawn(KCRecordingDevice& recorder) {
    recorder.flush();
    for (const KS_RECORDED_BATCH& batch : recorder.batches()) {
        for (const KS_VERTEX& v : batch.vertices) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) std::abort();
        }
    }
    recorder.clearRecord();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KCRecordingDevice& recorder = device();
    static KS_TEXTURE* const page = recorder.createBlankTexture(128, 64);
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const pugi::xml_node font = document.child("font");
    KC_FONT glyphFont(font, page);
    KC_FONT_MESH meshFont;
    meshFont.load(font, page, 32);
    for (int code = HS_UL; code <= HS_DR; ++code) {
        glyphFont.alignment = code;
        meshFont.alignment = code;
        glyphFont.drawText(5, 5, u"AV?\n%d\nW");
        glyphFont.drawFormat(5, 5, u"%05d", {123});
        meshFont.drawText(5, 5, u"AVA\nAV\n?");
        (void)glyphFont.lineWidth(u"AVAVAV");
        (void)meshFont.textWidth(u"AVAVAV");
        checkDrawn(recorder);
    }
    return 0;
}
