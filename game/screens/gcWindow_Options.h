#pragma once
// The options dialog on the current profile: sound and music volume sliders
// (9, 10) that apply while they move, full screen 7 and the game's pointer 8,
// OK 3 (saves), Cancel 4 (puts back what the profile and the screen mode were
// when the dialog opened and applies it again), Help 5 and Credits 6.
// Escape cancels.

#include "engine/windows/KCWindow.h"

#include <optional>

namespace nonograms {

class gcWindow_Options : public KAD::KCWindow {
public:
    static constexpr int OK = 3;
    static constexpr int CANCEL = 4;
    static constexpr int HELP = 5;
    static constexpr int CREDITS = 6;
    static constexpr int FULLSCREEN = 7;
    static constexpr int CURSOR = 8;
    static constexpr int SOUND = 9;
    static constexpr int MUSIC = 10;
    static constexpr int FULLSCREEN_LABEL = 11;
    static constexpr int CREDITS_CLOSE = 1;
    static constexpr float kStartVolume = 0.5f;

    void onGuiLoaded(const pugi::xml_node& gui) override;
    void onBeforeShow() override;
    void onFrame() override;
    void onCommand(int id) override;
    bool onEscape() override;

private:
    void cancel();
    void setVolume(int slider);
    float sliderValue(int slider);
    bool checked(int box);
    void setChecked(int box, bool on);
    void creditsCommand(KAD::KCWindow* credits, int id);

    // What cancel puts back: the profile's settings and the screen mode as
    // they were when the dialog opened.
    struct Backup {
        float soundVolume = kStartVolume, musicVolume = kStartVolume;
        bool gameCursor = true;
        bool fullscreen = false;
    };
    std::optional<Backup> backup_;
    float soundShown_ = kStartVolume, musicShown_ = kStartVolume;
};

}  // namespace nonograms
