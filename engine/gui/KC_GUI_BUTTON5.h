#pragma once
// A push button drawn from a strip of five pictures: normal, pointer over,
// pressed, (unused), disabled. A press needs the pointer over it first; a
// drag off before the release cancels the click.

#include "engine/graphics/KC_QUAD.h"
#include "engine/gui/KCGuiTexture.h"
#include "engine/gui/KC_GUI_OBJECT.h"

#include <pugixml.hpp>

namespace KAD {

class KC_GUI_BUTTON5 : public KC_GUI_OBJECT {
public:
    enum State : int { NORMAL = 0, OVER = 1, PRESSED = 2, DISABLED = 4 };
    static constexpr int kPictures = 5;
    // How often the update step checks the pointer without a move.
    static constexpr float kHoverPeriod = 0.1f;

    explicit KC_GUI_BUTTON5(std::string textureName);
    // Requires "TEXTURE".
    static std::unique_ptr<KC_GUI_OBJECT> create(const pugi::xml_node& element);

    void update() override;
    void draw() override;
    KS_GUI_EVENT* buttonReleased() override;
    KS_GUI_EVENT* buttonPressed() override;
    KS_GUI_EVENT* pointerMoved() override;
    float width() const override { return quad_.width(); }
    float height() const override { return quad_.height(); }
    KS_TEXTURE* texture() const override { return quad_.texture; }
    void setEnabled(bool on) override;
    void acquireTextures() override;
    void releaseTextures() override;
    void applyAlpha(float value) override;
    bool takesKeyFocus() const override { return visible && enabled; }
    KS_GUI_EVENT* activateByKey() override;

    // Shows the state's picture.
    void setState(int value);
    int state() const { return state_; }
    // The live pointer inside the quad, rotation and pivot included.
    bool pointerInside() const;

private:
    KS_GUI_EVENT* hoverCheck();

    int state_ = NORMAL;
    KCGuiTexture texture_;
    KC_QUAD quad_;
    bool made_ = false;
    float hoverTimer_ = 0.0f;
};

}  // namespace KAD
