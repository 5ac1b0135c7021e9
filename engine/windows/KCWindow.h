#pragma once
// A screen or dialog: a GUI layout hung under the window transform, an
// optional full-screen background, decorative bots rebuilt at each show,
// click sounds per GUI element, and a show and a hide transition.
//
// Transitions are bots in the window's own list; the hooks and callbacks of
// a finished transition run inside that list's update. Game code opens and
// closes windows from there (a fade window switches screens when it is fully
// shown, then closes itself), so everything a hook may touch stays valid:
// bot lists only mark what they drop, and callbacks are copied before they
// are called, as a handler may replace itself while it runs.

#include "engine/bots/KCObjectList.h"
#include "engine/core/Closure.h"
#include "engine/core/KCPropertyMap.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/graphics/KS_TRANSFORM3_AUTO.h"
#include "engine/gui/KCGuiLayout.h"

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KAD {

class KCWindowManager;

// "_typeOpen" and "_typeClose"; any unknown text is a timed pause.
enum KE_WINDOW_TRANSITION : std::int32_t {
    SH_MOMENTAL = 0,
    SH_FADE = 1,
    SH_MOVE_UP = 2,
    SH_MOVE_DOWN = 3,
    SH_MOVE_LEFT = 4,
    SH_MOVE_RIGHT = 5,
    SH_PAUSE = 6,
};

// "_typePos": POS_MIDDLE_SCREEN, POS_IN_PIX, anything else fractions.
enum KE_WINDOW_POSITION : std::int32_t {
    POS_MIDDLE_SCREEN = 0,
    POS_IN_PIX = 1,
    POS_SCREEN_FRACTION = 2,
};

KE_WINDOW_TRANSITION transitionFromText(const char* text);
KE_WINDOW_POSITION positionModeFromText(const char* text);

// One resting place of the window transform: in pixels and, for the slides,
// as fractions of the screen.
struct KS_WINDOW_PLACE {
    glm::vec2 pixel{0.0f};
    glm::vec2 fraction{0.0f};
};

class KCWindow;

// Followers of a window. Each is empty or an object plus member function.
struct KS_WINDOW_CALLBACKS {
    Closure<void(KCWindow*, int)> command;  // element id, after onCommand
    Closure<void(KCWindow*)> showStart;
    Closure<void(KCWindow*)> showStarted;
    Closure<void(KCWindow*)> showFinished;
    Closure<void(KCWindow*)> hideStart;
    Closure<int(KCWindow*)> hideStarted;  // its result becomes hide's result
    Closure<void(KCWindow*)> hidden;
    Closure<void(KCWindow*)> deactivated;
    Closure<void(KCWindow*)> activated;
    // The sound named for the clicked element ("" when none); set by the manager.
    Closure<int(const std::string&)> clickSound;
};

class KCWindow {
public:
    // Data beyond these limits is damage, not design: a transition longer
    // than an hour would freeze the screen for good.
    static constexpr float kMaxSeconds = 3600.0f;
    static constexpr int kMaxBotDescriptions = 256;

    KCWindow();
    KCWindow(const KCWindow&) = delete;
    KCWindow& operator=(const KCWindow&) = delete;

    // 1.
    virtual ~KCWindow();
    // 2. Background, GUI, children, then renderOverlay.
    virtual void render();
    // 3-5. Key or mouse button codes (KVirtualKeyCodes.h). Each says whether
    // the window took the event; lastElement() holds the element it reached.
    // A press during a transition is swallowed (taken, nothing happens); a
    // release or move then is not taken.
    virtual bool onButtonDown(int code);
    virtual bool onButtonUp(int code);
    virtual bool onMouseMove();
    // 6-8. Reading the window element: its attributes, the GUI once built,
    // the "settings" element.
    virtual void readAttributes(const pugi::xml_node& /*element*/) {}
    virtual void onGuiLoaded(const pugi::xml_node& /*gui*/) {}
    virtual void readSettings(const pugi::xml_node& /*settings*/) {}
    // 9-16. The transition hooks, each followed by the callback of that name.
    virtual void onBeforeShow() {}
    virtual void onShowStarted() {}
    virtual void onShown() {}
    virtual void onBeforeHide() {}
    virtual int onHideStarted() { return 0; }
    virtual void onHidden() {}
    virtual void onDeactivated() {}
    virtual void onActivated() {}
    // 17. The game state the window shows has changed.
    virtual void refresh() {}
    // 18-22.
    virtual void onResourcesLoaded() {}
    virtual void onResourcesReleased() {}
    virtual void renderOverlay() {}
    virtual void onFrame() {}
    virtual void onSecond() {}
    // 24. A GUI element of the window was clicked.
    virtual void onCommand(int id) = 0;
    // Escape while the window takes input: true when it went back or
    // answered (a dialog's "no"). By default the element named by the
    // window's "_escape" attribute is activated, as by a click; without that
    // attribute the window leaves Escape to the windows behind it.
    virtual bool onEscape();
    // Enter with nothing focused: the element named by "_enter" (a dialog's
    // default answer), when it is there and enabled; false otherwise.
    bool onEnter();

    // What a click on the element does: its click sound, onCommand, then
    // the command callback. The keyboard activates elements through here.
    void runCommand(int id);

    // Reads the window element (attributes, then "GUI", "background",
    // "bots", "sounds", "settings"), computes the three places and puts the
    // window at its show start. Negative and absurd times are clamped.
    void read(const pugi::xml_node& element);

    // Starts the show (instant: a jump after the delay); nothing when visible.
    void show(bool instant = false);
    // Starts the hide; 0 and nothing else when not visible. Otherwise the
    // hide-started callback's result when set, else onHideStarted's.
    int hide(bool instant = false);
    void loadResources();
    // Waits for the end of a running transition before releasing.
    void releaseResources();
    // 0 when closed (also when the hide finished during this step), else 2.
    int update();

    // Hover state from the live pointer; the manager refreshes it on activation.
    void refreshHover();
    // Set by the manager when recomputing activity: notifies in any case.
    void setActive(bool on);

    const std::string& name() const { return name_; }
    bool closed() const { return closed_; }
    bool modal() const { return modal_; }
    bool visible() const { return visible_; }
    bool loaded() const { return loaded_; }
    bool active() const { return active_; }
    bool inTransition() const { return inTransition_; }
    bool releaseRequested() const { return releaseRequested_; }
    std::uint32_t layer() const { return layer_; }
    KE_WINDOW_TRANSITION typeOpen() const { return typeOpen_; }
    KE_WINDOW_TRANSITION typeClose() const { return typeClose_; }
    KE_WINDOW_POSITION positionMode() const { return positionMode_; }
    float timeShow() const { return timeShow_; }
    float timeHide() const { return timeHide_; }
    float delayShow() const { return delayShow_; }
    float delayHide() const { return delayHide_; }
    const KS_WINDOW_PLACE& openStart() const { return openStart_; }
    const KS_WINDOW_PLACE& shown() const { return shown_; }
    const KS_WINDOW_PLACE& hideEnd() const { return hideEnd_; }
    const std::vector<KCPropertyMap>& botDescriptions() const { return botDescriptions_; }
    const std::map<int, std::string>& sounds() const { return sounds_; }
    std::optional<int> escapeCommand() const { return escapeCommand_; }
    std::optional<int> enterCommand() const { return enterCommand_; }
    KS_GUI_EVENT* lastElement() const { return lastElement_; }
    // The id of that element as it was when the event arrived: a command
    // handler may rebuild the GUI and delete the element itself.
    std::optional<int> lastElementId() const { return lastElementId_; }

    KCWindowManager* manager() const { return manager_; }
    void setManager(KCWindowManager* manager) { manager_ = manager; }
    KCGuiLayout& gui() { return gui_; }
    KS_TRANSFORM3_AUTO& transform() { return transform_; }
    G_SPRITE* background() { return background_.get(); }
    // Objects that receive the window's GUI events (a paged grid, say); owned.
    KCObjectList& children() { return children_; }
    KCObjectList& bots() { return bots_; }
    KCObjectList& transitionBots() { return transitionBots_; }

    KS_WINDOW_CALLBACKS callbacks;

private:
    void readHeader(const pugi::xml_node& element);
    void readTimes(const pugi::xml_node& element);
    void readPosition(const pugi::xml_node& element);
    void readBackground(const pugi::xml_node& element);
    void readBotDescriptions(const pugi::xml_node& bots);
    void readSounds(const pugi::xml_node& sounds);
    void computePlaces();
    void startTransition(KE_WINDOW_TRANSITION type, bool instant, float delay, float time, bool showing);
    void startBackgroundFade(std::uint32_t from, std::uint32_t to, float delay, float time);
    void buildBots();
    void addBot(const KCPropertyMap& description);
    void showFinished();
    void hideFinished();
    void releaseNow();
    void notify(const Closure<void(KCWindow*)>& callback);
    void rememberElement(KS_GUI_EVENT* event);
    // The event reports a click on its element.
    static bool isClick(const KS_GUI_EVENT* event);

    KCWindowManager* manager_ = nullptr;
    KCGuiLayout gui_;
    KS_GUI_EVENT* lastElement_ = nullptr;
    std::optional<int> lastElementId_;
    std::unique_ptr<G_SPRITE> background_;
    std::string name_ = "gWidnow";
    KS_TRANSFORM3_AUTO transform_;
    KS_WINDOW_PLACE openStart_, shown_, hideEnd_;
    KCObjectList bots_;
    KCObjectList children_;
    KCObjectList transitionBots_;
    KE_WINDOW_TRANSITION typeOpen_ = SH_MOVE_DOWN, typeClose_ = SH_MOVE_DOWN;
    KE_WINDOW_POSITION positionMode_ = POS_MIDDLE_SCREEN;
    bool closed_ = false;
    bool modal_ = false;
    bool visible_ = false;
    bool loaded_ = false;
    bool active_ = false;
    bool inTransition_ = false;
    bool releaseRequested_ = false;
    std::uint32_t layer_ = 0;
    float timeShow_ = 0.5f, timeHide_ = 0.5f;
    float delayShow_ = 0.0f, delayHide_ = 0.0f;
    std::uint32_t startColor_ = 0xFFFFFFFFu, endColor_ = 0xFFFFFFFFu;
    std::vector<KCPropertyMap> botDescriptions_;
    std::map<int, std::string> sounds_;
    std::optional<int> escapeCommand_;
    std::optional<int> enterCommand_;
    float secondTimer_ = 0.0f;
};

}  // namespace KAD
