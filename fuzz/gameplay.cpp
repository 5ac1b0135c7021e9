// The gameplay numbers and effects files from untrusted bytes: both clue
// strips are read from the document element and laid out over a field of
// clues, their cross marks played and drawn; the effects are read from the
// same element. Any number in the data must leave the layout defined.

#include "engine/frame/KEngineGlobals.h"
#include "engine/platform/KCRecordingDevice.h"
#include "game/puzzle/gcClueView.h"
#include "game/puzzle/gcEffectResources.h"

#include <cstdint>
#include <memory>
#include <vector>

using namespace nonograms;

namespace {

KAD::KCRecordingDevice& device() {
    static KAD::KCRecordingDevice recorder;
    static const bool installed = (KAD::setGraphicsDevice(&recorder), true);
    (void)installed;
    return recorder;
}

// Twelve lines of three clues each, every other clue crossed.
struct ClueField {
    ClueField() {
        for (int line = 0; line < 12; ++line) {
            gcClueList& clues = lines.emplace_back();
            for (int k = 0; k < 3; ++k) {
                owned.push_back(std::make_unique<gcClue>(glm::ivec2(k, line), glm::ivec2(k, line), k + 1));
                owned.back()->crossed = (line + k) % 2 == 0;
                clues.push_back(owned.back().get());
            }
        }
    }
    std::vector<std::unique_ptr<gcClue>> owned;
    std::vector<gcClueList> lines;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KAD::KCRecordingDevice& recorder = device();
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    const pugi::xml_node root = document.document_element();
    const KAD::KCFontRegistry fonts;
    ClueField field;
    gcClueView rows(gcClueView::ROWS), columns(gcClueView::COLUMNS);
    KAD::gFrameDelta = 1.0f / 30.0f;
    for (gcClueView* view : {&rows, &columns}) {
        const char* name = view == &rows ? "numbersLeft" : "numbersUp";
        if (!view->load(root.child(name), -2, 48, 12, 5)) continue;
        view->setAnchor({300.0f, 200.0f});
        view->layoutClues(field.lines);
        view->prepareVisuals(fonts);
        for (int i = 0; i < 8; ++i) view->update();
        view->drawClueNumbers();
        view->drawCrossMarks();
        view->releaseVisuals();
    }
    gcEffectResources effects;
    (void)effects.load(root, fonts);
    recorder.flush();
    recorder.clearRecord();
    KAD::gFrameDelta = 0.0f;
    return 0;
}
