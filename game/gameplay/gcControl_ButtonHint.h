#pragma once
// The hint button with the number of hints left. It slides in while the
// player holds hints and away when none are left; a left click slides it
// away and, once it is gone, asks the scene for a hint.

#include "engine/bots/KCObjectList.h"
#include "engine/graphics/G_ANIMATION.h"
#include "game/gameplay/gcControl_Base.h"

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

protected:
    std::string controlLoad(const pugi::xml_node& root) override;

private:
    void slide(bool in);
    void slideEnded();

    float speed_ = 0.0f;
    float delay_ = 0.0f;
    KAD::G_SPRITE button_;
    glm::vec3 shownPosition_{0.0f};
    int count_ = 0;
    bool using_ = false;  // slid away by a click: the hint follows
    KAD::KCObjectList bots_;
};

}  // namespace nonograms
