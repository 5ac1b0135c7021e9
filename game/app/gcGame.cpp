/*
 * The game object sits between the engine's frame and the game's screens: each frame's update,
 * drawing and input go to the window manager first, and to the play scene only while a level is
 * in. The constructor registers the option handlers, joins the application's event queue and
 * becomes the global game access, which the destructor undoes. Screens are named groups of windows
 * opened and closed together. Starting a level resolves its reference to a file path through the
 * packs, hands that path to the scene, then offers the tutorial or queues the start window. Losing
 * the focus pauses the level, saves and mutes the sound, and shutdown releases the windows'
 * resources and saves if asked.
 */
#include "game/app/gcGame.h"

#include "engine/audio/KCSoundCatalogue.h"
#include "engine/core/KMessageRoute.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KS_ENGINE_HOOKS.h"
#include "engine/frame/KTrace.h"
#include "engine/platform/KVirtualKeyCodes.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/windows/KCWindowManager.h"
#include "game/app/gcGameEvents.h"
#include "game/app/gcSettings.h"
#include "game/screens/gcWindow_TrophyGet.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace nonograms {

namespace {

using namespace KAD;

constexpr const char* MUSIC = "music";
constexpr const char* SOUNDS = "sounds";
constexpr const char* LEVEL_SHOW_EFFECT = "levelshow";
constexpr const char* LEVEL_START_WINDOW = "GP_Start";
constexpr const char* TUTORIAL_QUESTION = "GP_Tutorial_Question";
constexpr const char* PAUSE_MENU = "GP_Menu";
constexpr const char* TROPHY_WINDOW = "Trophy_Get";
constexpr const char* LEVEL_SCENE = "level";

// One screen's windows, opened and closed as a group; hideScreens closes every group except the
// one it keeps.
struct ScreenWindows {
    gcScreen screen;
    const char* name;  // in the trace
    std::vector<const char*> windows;
};

// Built once, on the first call; the title comes first, and screenWindows falls back on that
// entry.
const std::vector<ScreenWindows>& screenTable() {
    static const std::vector<ScreenWindows> table = {
        {gcScreen::TITLE, "title", {"Title", "Title_Top"}},
        {gcScreen::PACKS, "packs", {"Pack_Title", "Packs"}},
        {gcScreen::LEVELS, "levels", {"Level_Title", "Levels"}},
        {gcScreen::TUTORIAL, "tutorial", {"Tutorial_Title", "Tutorial"}},
        {gcScreen::TROPHIES, "trophies", {"Trophy_Title", "Trophy"}},
    };
    return table;
}

const ScreenWindows& screenWindows(gcScreen screen) {
    for (const ScreenWindows& entry : screenTable()) {
        if (entry.screen == screen) return entry;
    }
    // A screen missing from the table gets the title's windows rather than nothing.
    return screenTable().front();
}

// The menu bar over every screen but the title; "Back" and "Sidebar" first.
constexpr const char* MENU_BAR[] = {"Back", "Sidebar", "Sumie", "Stars", "Heart"};

// Only the save folder and three edition flags are taken from the settings; any nonzero asBool
// counts as on.
gcProgressionSettings progressionSettings(const gcSettings& settings) {
    gcProgressionSettings result;
    result.saveFolder = settings.userFolder();
    result.defaultPlayer = settings.edition().value("default_player").asBool != 0;
    result.packLogicStars = settings.edition().value("pack_logic_stars").asBool != 0;
    result.hearts = settings.edition().value("heart").asBool != 0;
    return result;
}

void traceLine(const std::string& prefix, const std::string& value) { trace(prefix + value); }

// A level by the name the level selection knows it by ("pack01.lvl03"), or null.
const KCLevel* levelByName(const KCPackList& packs, const std::string& name) {
    // The pack is the part before the first dot, so "pack01.lvl03" looks up pack "pack01" and then
    // the whole name within it; a name without a dot looks up a pack by the whole string.
    const KCPack* pack = packs.findPack(name.substr(0, name.find('.')));
    return pack != nullptr ? pack->findLevel(name) : nullptr;
}

// Whether any level of the group was ever played or won.
bool anyProgress(const KCPackList& packs, std::int32_t group) {
    for (const auto& pack : packs.group(group)) {
        for (const auto& level : pack->levels) {
            if (level->property(gcLevelKey::STARS).asInt > 0 || level->property(gcLevelKey::PLAY_COUNT).asInt > 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

gcGame::gcGame(gcGameServices services, std::unique_ptr<gcPlayScene> scene)
    : services_(services),
      scene_(std::move(scene)),
      progression_(std::make_unique<gcProgression>(progressionSettings(services.settings), *this)) {
    // The four option handlers are registered before the game joins the event queue, and only then
    // does it become the global game access.
    registerHandler(gcGameEvent::SOUND_VOLUME_CHANGED, Closure<void()>(this, &gcGame::onSoundVolume));
    registerHandler(gcGameEvent::MUSIC_VOLUME_CHANGED, Closure<void()>(this, &gcGame::onMusicVolume));
    registerHandler(gcGameEvent::FULLSCREEN_CHANGED, Closure<void()>(this, &gcGame::onFullscreen));
    registerHandler(gcGameEvent::CURSOR_CHANGED, Closure<void()>(this, &gcGame::onCursor));
    services_.events.add(this);
    setGameAccess(this);
}

gcGame::~gcGame() {
    services_.events.remove(this);
    // The global access is cleared only while it still points here, so it is left alone if another
    // game has replaced it.
    if (gameAccess() == this) setGameAccess(nullptr);
}

void gcGame::attachWindows() {
    for (const auto& window : services_.windows.windows()) {
        // Every window the manager holds at this call gets the shown and hidden trace handlers,
        // which replace whatever those callbacks held before.
        window->callbacks.showFinished = Closure<void(KCWindow*)>(this, &gcGame::onWindowShown);
        window->callbacks.hidden = Closure<void(KCWindow*)>(this, &gcGame::onWindowHidden);
    }
}

void gcGame::onWindowShown(KCWindow* window) { traceLine("window shown: ", window->name()); }
void gcGame::onWindowHidden(KCWindow* window) { traceLine("window hidden: ", window->name()); }

void gcGame::applyPlayer() {
    // From here on, playerChanged applies the cursor, volumes and display mode on each change;
    // before this, a player change only attaches the statistic listener.
    running_ = true;
    applyCursorChoice();
    applyVolumes();
}

// ---- frame and input

void gcGame::update() {
    // The scene steps before the windows and the progression, and events queued by any of them are
    // dispatched last in the same frame.
    scene_->update();
    services_.windows.update();
    progression_->update(gFrameDelta);
    services_.events.dispatch();
}

void gcGame::draw() {
    // The scene is drawn only while a level is in; the windows and then the cursor are drawn on
    // top of it.
    if (inLevel_) scene_->draw();
    services_.windows.render();
    cursor_.draw();
}

void gcGame::keyDown(int code) {
    // A key the windows take never reaches the level, and no key reaches the scene outside a
    // level.
    if (services_.windows.buttonDown(code) || !inLevel_) return;
    // Escape while the scene is neither paused nor dragging opens the level menu. Otherwise, with
    // no pause menu window, Escape sends resume; with that window present, the key falls through
    // to the scene.
    if (code == VK_ESCAPE && !scene_->paused() && !scene_->dragging()) {
        openLevelMenu();
        return;
    }
    if (code == VK_ESCAPE && services_.windows.findWindow(PAUSE_MENU) == nullptr) {
        sendMessage("gameplay::resume");
        return;
    }
    scene_->keyDown(code);
}

// Escape in a level: its menu, over a paused scene; without a menu, Escape
// only pauses and resumes.
void gcGame::openLevelMenu() {
    sendMessage("gameplay::pause");
    if (services_.windows.findWindow(PAUSE_MENU) != nullptr) services_.windows.openWindow(PAUSE_MENU);
}

// A release while a window (the level's menu) holds the level never
// reaches the puzzle.
void gcGame::keyUp(int code) {
    if (services_.windows.buttonUp(code)) return;
    if (inLevel_ && !scene_->paused()) scene_->keyUp(code);
}

void gcGame::mouseMove() {
    if (services_.windows.mouseMove() || !inLevel_) return;
    scene_->mouseMove();
}

// ---- messages

void gcGame::sendMessage(const std::string& text) {
    // The scene is the gameplay target and this object the window target; routeMessage decides
    // which of the two receives a given text.
    KS_MESSAGE_TARGETS targets;
    targets.gameplay = scene_.get();
    targets.windows = this;
    routeMessage(text, targets);
}

void gcGame::openWindow(const std::string& name) { services_.windows.openWindow(name); }
void gcGame::closeWindow(const std::string& name) { services_.windows.closeWindow(name); }

// ---- option events and profiles

void gcGame::onSoundVolume() { services_.sounds.setVolume(SOUNDS, volumeSource().soundVolume); }
void gcGame::onMusicVolume() { services_.sounds.setVolume(MUSIC, volumeSource().musicVolume); }
void gcGame::onFullscreen() { services_.settings.applyDisplayMode(); }
void gcGame::onCursor() { applyCursorChoice(); }

const gcPlayer& gcGame::volumeSource() {
    const gcPlayer* player = progression_->current();
    // Before any player is loaded, the prototype player's volumes are used, so there is always a
    // volume source.
    return player != nullptr ? *player : progression_->prototype();
}

void gcGame::applyVolumes() {
    onSoundVolume();
    onMusicVolume();
}

void gcGame::applyCursorChoice() {
    const gcPlayer* player = progression_->current();
    // With no player, the game's own cursor is chosen; a loaded player chooses it by gameCursor.
    cursor_.choose(player == nullptr || player->gameCursor);
}

void gcGame::playerChanged(gcPlayer* player) {
    // The statistic listener is attached even before the game runs, so statistic changes are
    // forwarded from the first player on; a null player stops after the cursor and volumes.
    if (player != nullptr) player->statistic.setListener({this, &gcGame::onStatisticChanged});
    if (!running_) return;
    applyCursorChoice();
    applyVolumes();
    if (player == nullptr) return;
    services_.settings.applyDisplayMode();
    for (const auto& window : services_.windows.windows()) window->refresh();
}

// Each award gets its own showing of the notice, after whatever is queued.
void gcGame::trophyAwarded(const G_TROPHY& trophy) {
    auto* notice = dynamic_cast<gcWindow_TrophyGet*>(services_.windows.findWindow(TROPHY_WINDOW));
    // Without a notice window, or when that window is of another class, the award is dropped
    // without a message.
    if (notice == nullptr) return;
    notice->addTrophy(&trophy);
    services_.windows.queueWindow(TROPHY_WINDOW);
}

void gcGame::onStatisticChanged(std::string name, const KCProperty* value) {
    // Each change to the player's statistics becomes a STATISTIC_CHANGED event on the application
    // queue, delivered at the dispatch in update.
    services_.events.notifyAll(gcGameEvent::STATISTIC_CHANGED, std::move(name), value);
}

// ---- screens

void gcGame::hideScreens(bool instant, std::optional<gcScreen> keep) {
    for (const ScreenWindows& entry : screenTable()) {
        // With no screen to keep (nullopt), the comparison never matches, so every group is
        // closed, the title's included.
        if (keep == entry.screen) continue;
        for (const char* name : entry.windows) services_.windows.closeWindow(name, instant);
    }
}

void gcGame::openMenuBar() {
    for (const char* name : MENU_BAR) services_.windows.openWindow(name, true);
}

void gcGame::closeMenuBar() {
    for (const char* name : MENU_BAR) services_.windows.closeWindow(name, true);
}

void gcGame::leaveLevel() {
    // Does nothing outside a level, so every screen change can call it unconditionally. In a
    // level, it closes the scene by message and gives all keys back to the menus.
    if (!inLevel_) return;
    sendMessage("gameplay::close");
    inLevel_ = false;
    services_.windows.setModalKeysOnly(false);
}

void gcGame::showScreen(gcScreen screen, bool instant) {
    // The title has its own path, which closes the menu bar and hides the other screens instantly.
    if (screen == gcScreen::TITLE) {
        returnToTitle();
        return;
    }
    // The other groups close non-instantly while the chosen one stays open, so showing the current
    // screen again does not close it first.
    hideScreens(false, screen);
    leaveLevel();
    openMenuBar();
    const ScreenWindows& entry = screenWindows(screen);
    for (const char* name : entry.windows) services_.windows.openWindow(name, instant);
    traceLine("scene: ", entry.name);
}

// The level selection of the pack just played; the packs when there is no
// current pack.
void gcGame::returnToMenus() { showScreen(progression_->packs().currentPack() ? gcScreen::LEVELS : gcScreen::PACKS); }

void gcGame::showPackCompleted() { showScreen(gcScreen::PACKS); }

void gcGame::showAfterTutorial() { showScreen(gcScreen::PACKS); }

void gcGame::takeHeart() { progression_->useHeart(); }

void gcGame::startTutorial(const std::string& levelName) { scene_->startTutorial(levelName); }

const KCPropertyMap& gcGame::edition() { return services_.settings.edition(); }

const KCPropertyMap& gcGame::gameplayFiles() { return services_.settings.gameplay(); }

KCPropertyMap& gcGame::gameSettings() { return services_.settings.game(); }

void gcGame::returnToTitle() {
    closeMenuBar();
    hideScreens(true, gcScreen::TITLE);
    leaveLevel();
    const ScreenWindows& title = screenWindows(gcScreen::TITLE);
    for (const char* name : title.windows) services_.windows.openWindow(name);
    traceLine("scene: ", title.name);
}

// ---- levels

// "PACK:N" names the Nth level of a pack, "PACK.FILE" a level by its name; a
// level of a pack, however named, becomes the packs' current level so a win
// is recorded against it.
std::string gcGame::resolveLevel(const std::string& reference) {
    KCPackList& packs = progression_->packs();
    // A level name is tried first, so a name containing a colon is never parsed as PACK:N.
    if (const KCLevel* named = levelByName(packs, reference)) {
        packs.selectLevel(reference);
        return named->property(gcLevelKey::PATH).asString;
    }
    // Example: "pack01:3" is not a level name, so it splits at the last colon into pack "pack01"
    // and number 3, giving the path of levels[2]. "pack01:0", "pack01:3x", a number past the last
    // level or an unknown pack all return the reference unchanged, to be loaded as a path.
    const std::size_t colon = reference.rfind(':');
    if (colon != std::string::npos) {
        int number = 0;
        const char* digits = reference.data() + colon + 1;
        const auto parsed = std::from_chars(digits, reference.data() + reference.size(), number);
        const KCPack* pack = packs.findPack(reference.substr(0, colon));
        if (parsed.ec != std::errc() || parsed.ptr != reference.data() + reference.size() || pack == nullptr ||
            number < 1 || number > static_cast<int>(pack->levels.size())) {
            return reference;
        }
        const KCLevel& level = *pack->levels[static_cast<std::size_t>(number - 1)];
        packs.selectLevel(level.property(gcLevelKey::NAME).asString);
        return level.property(gcLevelKey::PATH).asString;
    }
    // Otherwise the reference is taken as a path: selectLevel is called for every regular or
    // tutorial level with that path, and the path itself is returned.
    for (const std::int32_t group : {KCPack::REGULAR, KCPack::TUTORIAL}) {
        for (const auto& pack : packs.group(group)) {
            for (const auto& level : pack->levels) {
                if (level->property(gcLevelKey::PATH).asString == reference) {
                    packs.selectLevel(level->property(gcLevelKey::NAME).asString);
                }
            }
        }
    }
    return reference;
}

bool gcGame::startLevel(const std::string& reference) {
    const std::string path = resolveLevel(reference);
    // On failure, levelFailed brings the menus back and reports the scene's problem; nothing below
    // runs.
    if (!scene_->loadLevel(path)) {
        levelProblem_ = scene_->problem();
        levelFailed(reference);
        return false;
    }
    levelProblem_.clear();
    // The menu bar and every screen close instantly before the scene is prepared for play.
    closeMenuBar();
    hideScreens(true);
    scene_->prepare();
    // A scene change: what the level before held and this one does not (the
    // picture of another pack, for one) is freed, so a long session holds
    // one pack's pictures, not every pack's it has played.
    if (KCResourceCache* cache = resourceCache()) cache->collect();
    inLevel_ = true;
    // The level's keys (arrows, Space) stay the level's while only its bars
    // are up; the menus take them back over a modal window.
    services_.windows.setModalKeysOnly(true);
    traceLine("scene: ", LEVEL_SCENE);
    scene_->setTraceName(reference);
    traceLine("level started: ", reference);
    const KCPack* pack = progression_->packs().currentPack();
    // A level of a tutorial pack goes straight into its tutorial and skips both the tutorial offer
    // and the start window.
    if (pack != nullptr && pack->group == KCPack::TUTORIAL && pack->currentLevel != nullptr) {
        scene_->startTutorial(pack->currentLevel->property(gcLevelKey::NAME).asString);
        return true;
    }
    if (!offerTutorial(reference)) showLevelStart();
    return true;
}

void gcGame::showLevelStart() {
    // The start window is queued rather than opened, so it waits behind anything already queued,
    // such as a trophy notice; its sound plays at once either way.
    if (services_.windows.findWindow(LEVEL_START_WINDOW) != nullptr) services_.windows.queueWindow(LEVEL_START_WINDOW);
    services_.sounds.playEffect(LEVEL_SHOW_EFFECT);
}

// The first level of the first pack, chosen on the level selection while no
// tutorial level was ever played: the player may learn the rules first, and
// the level waits paused. A level started otherwise (by "PACK:N") never asks.
bool gcGame::offerTutorial(const std::string& reference) {
    const KCPackList& packs = progression_->packs();
    const auto& regular = packs.group(KCPack::REGULAR);
    const KCLevel* level = levelByName(packs, reference);
    // Returns true only when the question is opened; the caller then skips the start window, which
    // onTutorialAnswer shows if the player declines.
    if (level == nullptr || regular.empty() || level != regular.front()->firstLevel() ||
        anyProgress(packs, KCPack::TUTORIAL) || services_.windows.findWindow(TUTORIAL_QUESTION) == nullptr) {
        return false;
    }
    sendMessage("gameplay::pause");
    services_.windows.openConfirm(TUTORIAL_QUESTION, this, &gcGame::onTutorialAnswer);
    return true;
}

void gcGame::onTutorialAnswer(bool toTutorial) {
    if (toTutorial) {
        showScreen(gcScreen::TUTORIAL);
    } else {
        showLevelStart();
    }
}

// Never an empty screen: the menus come back and the player is told. A level
// chosen on the level selection brings that screen back, anything else the
// title.
void gcGame::levelFailed(const std::string& reference) {
    // The level flag and the modal key mode are cleared directly, without the close message that
    // leaveLevel would send.
    inLevel_ = false;
    services_.windows.setModalKeysOnly(false);
    if (levelByName(progression_->packs(), reference) != nullptr) {
        showScreen(gcScreen::LEVELS, true);
    } else {
        returnToTitle();
    }
    const std::string text = "The level \"" + reference + "\" could not be started (" + levelProblem_ + ").";
    std::fprintf(stderr, "%s\n", text.c_str());
    engineHooks().showMessage(text, "Nonograms");
}

// ---- focus and end

void gcGame::pause() {
    // The level menu opens only for an unfinished level (progress below 1) that is not already
    // paused. Music and sound are then muted, and resume restores them from the player's volumes.
    if (inLevel_ && scene_->progress() < 1.0f && !scene_->paused()) openLevelMenu();
    save();
    services_.sounds.setVolume(MUSIC, 0.0f);
    services_.sounds.setVolume(SOUNDS, 0.0f);
}

void gcGame::resume() {
    applyVolumes();
    if (gcPlayer* player = progression_->current()) player->health.updateHealth();
}

void gcGame::save() {
    // Nothing, not even the settings, is saved until the profiles have loaded. A failed profile
    // save is reported and does not stop the settings save; `error` is reused for both.
    if (!progression_->players().loaded()) return;
    std::string error;
    if (!progression_->save(error)) std::fprintf(stderr, "The profiles could not be saved: %s\n", error.c_str());
    if (services_.settings.save(error)) {
        traceLine("saved: ", services_.settings.userFolder() + "game.xml");
    } else {
        std::fprintf(stderr, "The settings could not be saved: %s\n", error.c_str());
    }
}

void gcGame::shutdown(bool saveProgress) {
    // The cursor and the level go before the windows release their resources. The cache is
    // collected after each window, so each window's pictures are freed as that window lets go of
    // them.
    cursor_.release();
    leaveLevel();
    for (const auto& window : services_.windows.windows()) {
        window->releaseResources();
        resourceCache()->collect();
    }
    services_.sounds.stop(MUSIC);
    services_.sounds.stop(SOUNDS);
    if (saveProgress) save();
}

}  // namespace nonograms
