#pragma once
// The in-level menu behind the pause button ("GP_Menu"): resume, restart,
// leave, options and shop. Restarting or leaving a level costs a heart.

#include "engine/windows/KCWindow.h"

namespace nonograms {

class gcWindow_GameMenu : public KAD::KCWindow {
public:
    static constexpr int RESUME_ID = 1;
    static constexpr int RESTART_ID = 2;
    static constexpr int LEAVE_ID = 3;
    static constexpr int OPTIONS_ID = 4;
    static constexpr int SHOP_ID = 5;

    void onBeforeShow() override;
    void onShowStarted() override;
    void onCommand(int id) override;

private:
    void onRestartAnswer(bool confirmed);
    void onLeaveAnswer(bool confirmed);
};

}  // namespace nonograms
