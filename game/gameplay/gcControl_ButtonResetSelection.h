#pragma once
// The drop zone that cancels a selection: while the player drags a selection
// it lights up, brighter under the cursor, and a selection released on it is
// dropped instead of applied. Clicked without a selection it explains itself
// in a small window.

#include "engine/bots/KCObjectList.h"
#include "engine/graphics/G_ANIMATION.h"
#include "game/gameplay/gcControl_Base.h"
#include "game/puzzle/gcElement.h"

#include <cstdint>
#include <optional>

namespace KAD {
class KCWindow;
}

namespace nonograms {

class gcControl_ButtonResetSelection : public gcControl_Base {
public:
    gcControl_ButtonResetSelection();
    ~gcControl_ButtonResetSelection() override;

    void controlDraw() const override;
    int controlUpdate() override;
    int onPointerMove() override;
    int onPointerRelease(int button) override;
    void controlShow() override;
    void controlHide() override;
    void onLevelStart() override;

    bool enabled() const { return sprite_.has_value(); }
    bool armed() const { return armed_; }
    bool focused() const { return focused_; }

protected:
    std::string controlLoad(const pugi::xml_node& root) override;
    bool onOwnMessage(const std::vector<std::string>& parts) override;

private:
    void selectionStarted(gcElement* cell, GEElement::Type tool);
    void setFocused(bool focused);
    void resetSelection();
    void disarm();
    void fadeTo(std::uint32_t color);
    void openExplanation();
    void explained(KAD::KCWindow* window);

    float time_ = 0.0f;
    std::uint32_t beginColor_ = 0xFFFFFFFFu;
    std::uint32_t midColor_ = 0xFFFFFFFFu;
    std::uint32_t endColor_ = 0xFFFFFFFFu;
    std::optional<KAD::G_ANIMATION> sprite_;  // none: the control is off
    bool armed_ = false;
    bool focused_ = false;
    KAD::KCObjectList bots_;
};

}  // namespace nonograms
