#pragma once
// The game object: it steers between the menu screens (groups of windows of
// the window manager) and a level being played, takes the frame and the
// input in the running game, routes the "::" text messages, reacts to the
// option events and to profile changes, and draws the game's own pointer.
//
// Until the loader thread has finished, profile changes reported by the
// progression are only recorded: the window, the pointer, the display mode
// and the sound volumes are applied on the main thread at the first start.

#include "engine/core/KCListenerList.h"
#include "engine/core/gListener.h"
#include "game/app/gcGameCursor.h"
#include "game/app/gcPlayScene.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"

#include <memory>
#include <optional>
#include <string>

namespace KAD {
class KCFontRegistry;
class KCProperty;
class KCSoundCatalogue;
class KCWindow;
class KCWindowManager;
}  // namespace KAD

namespace nonograms {

class gcSettings;

struct gcGameServices {
    gcSettings& settings;
    KAD::KCWindowManager& windows;
    KAD::KCSoundCatalogue& sounds;
    KAD::KCListenerList& events;  // the application's event queue
    KAD::KCFontRegistry& fonts;
};

class gcGame : public KAD::gListener, public gcGameAccess, public gcProgressionHost {
public:
    gcGame(gcGameServices services, std::unique_ptr<gcPlayScene> scene);
    ~gcGame() override;

    gcProgression& progression() override { return *progression_; }
    KAD::KCWindowManager& windowManager() override { return services_.windows; }
    KAD::KCSoundCatalogue& sounds() override { return services_.sounds; }
    const KAD::KCFontRegistry& fonts() override { return services_.fonts; }
    const KAD::KCPropertyMap& edition() override;
    const KAD::KCPropertyMap& gameplayFiles() override;
    KAD::KCListenerList& events() override { return services_.events; }
    KAD::KCPropertyMap& gameSettings() override;
    gcPlayScene& scene() { return *scene_; }
    gcGameCursor& cursor() { return cursor_; }

    // Main thread, once the windows exist: follows every window's show and
    // hide for the trace.
    void attachWindows();
    // Main thread, at the first start: what the loader only recorded.
    void applyPlayer();

    void update();
    void draw();
    void keyDown(int code);
    void keyUp(int code);
    void mouseMove();

    void sendMessage(const std::string& text) override;
    void openWindow(const std::string& name) override;
    void closeWindow(const std::string& name) override;

    void showScreen(gcScreen screen, bool instant) override;
    void showScreen(gcScreen screen) { showScreen(screen, false); }
    void returnToTitle() override;
    // A level by resource reference, or "PACK:N" for the Nth level of a
    // pack. False, with the menus back and the player told, when it cannot
    // be played.
    bool startLevel(const std::string& reference) override;
    void returnToMenus() override;
    void showPackCompleted() override;
    void showAfterTutorial() override;
    void takeHeart() override;
    bool levelPlaying() override { return inLevel_; }
    int levelHints() override { return inLevel_ ? scene_->hintsLeft() : 0; }
    void startTutorial(const std::string& levelName) override;
    void reseedHints(std::uint32_t seed) override { scene_->reseedHints(seed); }
    bool inLevel() const { return inLevel_; }
    const std::string& levelProblem() const { return levelProblem_; }

    // The window lost or got the focus.
    void pause();
    void resume();
    // Saves the profiles and the per-user settings; nothing before the
    // profiles were read, so a failed start never overwrites them.
    void save();
    // Takes the game down; saves first unless the start failed.
    void shutdown(bool saveProgress);

    void trophyAwarded(const G_TROPHY& trophy) override;
    void playerChanged(gcPlayer* player) override;

    const std::string& healthNotification() const { return healthNotification_; }
    void setHealthNotification(std::string text) { healthNotification_ = std::move(text); }
    void setRunning() { running_ = true; }

private:
    void onSoundVolume();
    void onMusicVolume();
    void onFullscreen();
    void onCursor();
    // The current profile's statistics reach every listener of the game's events.
    void onStatisticChanged(std::string name, const KAD::KCProperty* value);
    void applyVolumes();
    void applyCursorChoice();
    const gcPlayer& volumeSource();
    // Every screen's windows but those of `keep`, when given.
    void hideScreens(bool instant, std::optional<gcScreen> keep = std::nullopt);
    void openMenuBar();
    void closeMenuBar();
    void leaveLevel();
    std::string resolveLevel(const std::string& reference);
    void levelFailed(const std::string& reference);
    void showLevelStart();
    bool offerTutorial(const std::string& reference);
    void onTutorialAnswer(bool toTutorial);
    void onWindowShown(KAD::KCWindow* window);
    void onWindowHidden(KAD::KCWindow* window);
    void openLevelMenu();

    gcGameServices services_;
    std::unique_ptr<gcPlayScene> scene_;
    std::unique_ptr<gcProgression> progression_;
    gcGameCursor cursor_;
    std::string healthNotification_;
    std::string levelProblem_;
    bool inLevel_ = false;
    bool running_ = false;  // the first start has run: apply changes at once
};

}  // namespace nonograms
