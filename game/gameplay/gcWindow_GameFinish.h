#pragma once
// The window after a won level ("GP_Finish", and "Tutorial_Finish" in a
// tutorial pack): the level's results, a picture of the stars earned and the
// stars themselves popping in one after another; next, restart and menu.

#include "engine/windows/KCWindow.h"
#include "game/gameplay/gcWindowLabels.h"

#include <string>
#include <vector>

namespace KAD {
class KC_GUI_OBJECT;
}

namespace nonograms {

class gcWindow_GameFinish : public KAD::KCWindow {
public:
    static constexpr int NEXT_ID = 1;
    static constexpr int RESTART_ID = 2;
    static constexpr int MENU_ID = 3;
    static constexpr int TIME_LABEL = 4;
    static constexpr int HINTS_LABEL = 5;
    static constexpr int ERRORS_LABEL = 6;
    static constexpr int EARNED_LABEL = 7;
    static constexpr int BEST_TIME_LABEL = 8;
    static constexpr int LEVEL_LABEL = 9;
    static constexpr int MONEY_LABEL = 10;
    static constexpr const char* RESTART_CONFIRM = "Confirm_Restart_In_Finish";

    // What a won level earned.
    struct Results {
        float levelTime = 0.0f;
        int errors = 0;
        int hintsUsed = 0;
        int moneyEarned = 0;
    };

    // 3 stars without an error, 2 with one, 1 otherwise.
    static int starsFor(int errors);

    // Called by the play scene's win before the window opens.
    void showResults(float levelTime, int errors, int hintsUsed, int moneyEarned);

    void onGuiLoaded(const pugi::xml_node& gui) override;
    void readSettings(const pugi::xml_node& settings) override;
    void onBeforeShow() override;
    void onShown() override;
    void onCommand(int id) override;

    const Results& results() const { return results_; }
    const std::vector<KAD::KC_GUI_OBJECT*>& stars() const { return stars_; }
    float starTime() const { return starTime_; }

private:
    void showStarPicture(int stars);
    void animateStars();
    void goNext();
    void onRestartAnswer(bool confirmed);

    Results results_;
    std::vector<KAD::KC_GUI_OBJECT*> stars_;
    int starImageIds_[3] = {-1, -1, -1};
    float starTime_ = 0.3f;
    float starAmplitude_ = 0.3f;
    float starFrequency_ = 3.0f;
    float starDecay_ = 4.0f;
    gcTemplateLabel levelLabel_;
};

}  // namespace nonograms
