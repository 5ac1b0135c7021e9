/*
 * Builds the widget gallery from its layout file. The constructor mounts the GUI and font
 * repositories, loads the layout and its pages, opens them and binds the page-number widget. Each
 * input call lets the layout react first and passes the event it reports to react(), then forwards
 * the input to the pages. update() keeps the progress bar equal to the simple slider.
 */
#include "game/app/gcGuiGallery.h"

#include "engine/frame/KEngineGlobals.h"
#include "engine/gui/KCGUI_PageNumber.h"
#include "engine/gui/KC_GUI_PROGRESS_BAR.h"
#include "engine/gui/KC_GUI_SIMPLE_SLIDER.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/resources/KCResourceCache.h"

namespace nonograms {

namespace {

using namespace KAD;

// Widget ids of the gallery layout that the scene talks to.
constexpr const char* GUI_REPOSITORY = "data/share/gui";
constexpr const char* FONT_REPOSITORY = "data/share/font";
constexpr int BUTTON_ID = 1;
constexpr int CLICKS_LABEL_ID = 3;
constexpr int SIMPLE_SLIDER_ID = 15;
constexpr int PROGRESS_ID = 16;
constexpr int PAGE_NUMBER_ID = 17;

}  // namespace

gcGuiGallery::gcGuiGallery() {
    KCResourceCache* cache = resourceCache();
    if (cache != nullptr) {
        for (const char* repository : {GUI_REPOSITORY, FONT_REPOSITORY}) cache->mount(repository);
    }
    pugi::xml_document* document = cache != nullptr ? cache->acquireXml(LAYOUT) : nullptr;
    // A missing file or one without a GUI root leaves failed_ set and the layout empty. A document
    // that was read is still handed back to the cache.
    if (document == nullptr || !document->child("GUI")) {
        failed_ = LAYOUT;
        if (document != nullptr) cache->release(document);
        return;
    }
    layout_.load(document->child("GUI"));
    pages_.load(document->child("GUI").child("PAGES"), nullptr);
    cache->release(document);
    layout_.open();
    // When widget 17 is absent or of another kind, the cast yields null, and that null is what
    // gets bound.
    pages_.bindPageNumber(dynamic_cast<KCGUI_PageNumber*>(layout_.find(PAGE_NUMBER_ID)));
    pages_.windowOpened();
}

gcGuiGallery::~gcGuiGallery() {
    pages_.windowClosed();
    layout_.close();
}

void gcGuiGallery::update() {
    layout_.update();
    pages_.message(MSG::UPDATE, {}, 0);
    auto* slider = dynamic_cast<KC_GUI_SIMPLE_SLIDER*>(layout_.find(SIMPLE_SLIDER_ID));
    auto* bar = dynamic_cast<KC_GUI_PROGRESS_BAR*>(layout_.find(PROGRESS_ID));
    // A value is written only when it differs: slider 0.3 against bar 0.0 sets the bar to 0.3
    // once, and later frames leave it alone.
    if (slider != nullptr && bar != nullptr && bar->fraction() != slider->value()) bar->setFraction(slider->value());
}

void gcGuiGallery::draw() {
    layout_.draw();
    pages_.draw();
}

void gcGuiGallery::keyDown(int code) {
    react(layout_.buttonPressed());
    pages_.message(MSG::KEY_DOWN, {}, code);
}

void gcGuiGallery::keyUp(int code) {
    react(layout_.buttonReleased());
    pages_.message(MSG::KEY_UP, {}, code);
}

void gcGuiGallery::mouseMove() {
    react(layout_.pointerMoved());
    pages_.message(MSG::POINTER_MOVED, {}, 0);
}

void gcGuiGallery::react(const KS_GUI_EVENT* event) {
    // Only a COMMAND from the widget with id 1 counts; null events and other widgets' events are
    // ignored.
    if (event == nullptr || event->id != BUTTON_ID || event->code != GUI_EVENT::COMMAND) return;
    auto* label = dynamic_cast<KC_GUI_WLABEL*>(layout_.find(CLICKS_LABEL_ID));
    if (label != nullptr) label->setText("Clicks: " + std::to_string(++clicks_));
}

}  // namespace nonograms
