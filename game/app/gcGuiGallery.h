#pragma once
// A screen with every kind of widget, to try them by hand with the mouse and
// keys: buttons press, boxes tick, sliders slide, the edit line takes text,
// panels drag. The button counts its clicks on a label and the simple slider
// fills the progress bar.

#include "engine/gui/KCGuiLayout.h"
#include "engine/gui/KCPages.h"
#include "game/app/gcScene.h"

#include <string>

namespace nonograms {

class gcGuiGallery : public gcScene {
public:
    static constexpr const char* LAYOUT = "data/share/gui gallery.xml";

    gcGuiGallery();
    gcGuiGallery(const gcGuiGallery&) = delete;
    gcGuiGallery& operator=(const gcGuiGallery&) = delete;
    ~gcGuiGallery() override;

    // Empty unless the layout could not be read.
    const std::string& failedResource() const { return failed_; }

    void update() override;
    void draw() override;
    void keyDown(int code) override;
    void keyUp(int code) override;
    void mouseMove() override;

private:
    void react(const KAD::KS_GUI_EVENT* event);

    KAD::KCGuiLayout layout_;
    KAD::KCPages pages_;  // from the layout file's "PAGES" element
    std::string failed_;
    int clicks_ = 0;
};

}  // namespace nonograms
