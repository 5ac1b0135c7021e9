#pragma once
// A checkbox drawn from a strip of five pictures: unchecked, unchecked with
// the pointer over, pressed, the check mark (drawn over one of the first
// three as its background) and disabled. It toggles when a key or button
// goes up after going down over it.

#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_GUI_CHECKBOX_INTERFACE.h"
#include "engine/gui/KS_TOUCH_AREA.h"

#include <pugixml.hpp>

namespace KAD {

class KC_GUI_CHECKBOX5 : public KC_GUI_CHECKBOX_INTERFACE {
public:
    enum State : int { UNCHECKED = 0, UNCHECKED_OVER = 1, PRESSED = 2, CHECKED = 3 };
    static constexpr int kPictures = 5;

    explicit KC_GUI_CHECKBOX5(std::string textureName);
    // Requires "TEXTURE".
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void draw() override;
    KS_GUI_EVENT* buttonReleased() override;
    KS_GUI_EVENT* buttonPressed() override;
    KS_GUI_EVENT* pointerMoved() override;
    float width() const override { return quad_.width(); }
    float height() const override { return quad_.height(); }
    KS_TEXTURE* texture() const override { return quad_.texture; }
    void setSize(float w, float h) override;
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override { applyMeshAlpha(quad_, value); }

    bool isChecked() const override { return state_ == CHECKED; }
    void setChecked(bool checked, bool instant = true) override;
    int state() const { return state_; }

    // Set by an owner to keep a checked box looking pressed and to let a
    // release toggle without reporting it; the box clears it when the
    // pointer leaves.
    bool hold = false;

private:
    void resize(float w, float h);
    int backgroundPicture() const;

    int state_ = UNCHECKED;
    bool over_ = false;
    bool pressed_ = false;
    KCGuiTexture texture_;
    KC_QUAD quad_;
    KS_TOUCH_AREA area_;
    bool made_ = false;
    float sizeW_ = 0.0f, sizeH_ = 0.0f;  // a size set before the first acquire
};

}  // namespace KAD
