#pragma once
// The store button that takes the hint button's place while the player has
// no hints: it slides in at zero hints and out otherwise; a click on it opens
// the shop.

#include "game/gameplay/gcControlButton.h"
#include "game/gameplay/gcControlSlide.h"
#include "game/gameplay/gcControl_Base.h"

namespace nonograms {

class gcControl_ButtonStore : public gcControl_Base {
public:
    gcControl_ButtonStore();

    void setCount(int count);
    void controlDraw() const override;
    int controlUpdate() override;
    int onPointerMove() override;
    int onPointerPress(int button) override;
    int onPointerRelease(int button) override;
    void controlShow() override;
    void controlHide() override;
    void onLevelStart() override;

    const gcControlSlide& slide() const { return slide_; }

protected:
    std::string controlLoad(const pugi::xml_node& root) override;

private:
    bool usable() const { return shown() && visible() && !blocked() && count_ == 0; }

    gcControlSlide slide_;
    gcControlButton button_;
    int count_ = 0;
};

}  // namespace nonograms
