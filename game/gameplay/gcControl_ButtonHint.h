#pragma once
// The hint button with the number of hints left. It slides in while the
// player holds hints and away when none are left; a left click slides it
// away and, once it is gone, asks the scene for a hint.

#include "engine/graphics/G_ANIMATION.h"
#include "engine/graphics/KCFontRegistry.h"
#include "game/gameplay/gcControlSlide.h"
#include "game/gameplay/gcControl_Base.h"

#include <cstdint>

namespace nonograms {

class gcControl_ButtonHint : public gcControl_Base {
public:
    gcControl_ButtonHint();

    void setCount(int count);
    int count() const { return count_; }
    void controlDraw() const override;
    int controlUpdate() override;
    int onPointerPress(int button) override;
    void controlShow() override;
    void controlHide() override;
    void onLevelStart() override;

    const gcControlSlide& slide() const { return slide_; }

protected:
    std::string controlLoad(const pugi::xml_node& root) override;

private:
    void slidAway();
    void applyAlpha(float alpha);
    std::uint32_t fade(std::uint32_t argb) const;

    gcControlSlide slide_;
    KAD::G_ANIMATION badge_;
    KAD::KS_TEXT_STYLE countFont_;
    KAD::G_SPRITE button_;
    float alpha_ = 0.0f;
    int count_ = 0;
    bool using_ = false;  // slid away by a click: the hint follows
};

}  // namespace nonograms
