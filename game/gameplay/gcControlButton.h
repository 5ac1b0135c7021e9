#pragma once
// A GUI push button inside a play scene control: built from the control
// file's "BUTTON5" element and hung under the control's transform. It takes
// the left button only; a click is a press and a release on it.

#include "engine/gui/KC_GUI_OBJECT.h"

#include <pugixml.hpp>

#include <memory>

namespace nonograms {

class gcControlButton {
public:
    // False when the element is missing or not a usable button.
    bool load(const pugi::xml_node& element, KAD::KS_TRANSFORM3_AUTO* parent);
    void show() { button_->acquireTextures(); }
    void hide() { button_->releaseTextures(); }
    void update() { button_->updatePass(); }
    void draw() const { button_->draw(); }
    void pointerMove() { button_->pointerMovedPass(); }
    // True when the press landed on the button.
    bool press(int button);
    // True when this release completes a click on the button.
    bool release(int button);
    void setAlpha(float alpha) { button_->setAlphaTree(alpha); }

private:
    std::unique_ptr<KAD::KC_GUI_OBJECT> button_;
};

}  // namespace nonograms
