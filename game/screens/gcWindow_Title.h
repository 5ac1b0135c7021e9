#pragma once
// The title screen: Play, Options and Exit. Without a profile, Play and
// Options first ask for a name and go on once the profile exists. Escape
// asks whether to leave the game. The greeting bar "Title_Top" comes and
// goes with it.

#include "engine/windows/KCWindow.h"
#include "game/screens/gcNewProfile.h"

namespace nonograms {

class gcWindow_Title : public KAD::KCWindow {
public:
    static constexpr int PLAY = 1;
    static constexpr int OPTIONS = 2;
    static constexpr int EXIT = 3;
    static constexpr const char* TOP_WINDOW = "Title_Top";
    static constexpr const char* OPTIONS_WINDOW = "Options";
    static constexpr const char* EXIT_WINDOW = "Confirm_Exit";

    void onBeforeShow() override;
    void onBeforeHide() override;
    void onCommand(int id) override;
    bool onEscape() override;

private:
    void play();
    void openOptions();
    void enterPacks();
    void exitAnswered(bool confirmed);

    gcNewProfile newProfile_;
};

}  // namespace nonograms
