#pragma once
// The store button that takes the hint button's place while the player has
// no hints: it slides in at zero hints and out otherwise; a click on it opens
// the shop.

#include "engine/bots/KCObjectList.h"
#include "engine/gui/KC_GUI_OBJECT.h"
#include "game/gameplay/gcControl_Base.h"

#include <memory>

namespace nonograms {

class gcControl_ButtonStore : public gcControl_Base {
public:
    gcControl_ButtonStore();
    ~gcControl_ButtonStore() override;

    void setCount(int count);
    bool slidIn() const { return count_ == 0; }
    void controlDraw() const override;
    int controlUpdate() override;
    int onPointerMove() override;
    int onPointerPress(int button) override;
    int onPointerRelease(int button) override;
    void controlShow() override;
    void controlHide() override;

protected:
    std::string controlLoad(const pugi::xml_node& root) override;

private:
    void slide(bool in);

    float speed_ = 0.0f;
    float delay_ = 0.0f;
    std::unique_ptr<KAD::KC_GUI_OBJECT> button_;
    glm::vec3 shownPosition_{0.0f};
    int count_ = 0;
    KAD::KCObjectList bots_;
};

}  // namespace nonograms
