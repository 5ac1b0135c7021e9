#pragma once
// Owns every window: creates them from window files through the class
// registry (or the game's fallback factory), keeps the shown windows front
// to back by layer, routes input to the front-most window that takes it,
// updates and draws the shown windows, drops those whose hide finished,
// opens queued windows one after another and decides which windows are
// active behind a modal one.
//
// Window hooks open and close windows while the manager walks its shown
// list. A window opened during a walk waits in a pending list until the walk
// ends; the walks index the list afresh each round and never keep iterators.
// Windows are deleted only by clear and the destructor, never during a walk.

#include "engine/core/Closure.h"
#include "engine/windows/KCKeyboardFocus.h"
#include "engine/windows/KCWindow.h"
#include "engine/windows/KIConfirmWindow.h"

#include <pugixml.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace KAD {

class KCWindowManager {
public:
    // Makes a new, unread window for a "_type" the registry does not know,
    // or null when the game has no class for it either.
    using FallbackFactory = Closure<std::unique_ptr<KCWindow>(const std::string& type)>;
    using SoundHook = Closure<void(const std::string& sound)>;
    using ClickSound = Closure<int(const std::string& sound)>;

    KCWindowManager() = default;
    KCWindowManager(const KCWindowManager&) = delete;
    KCWindowManager& operator=(const KCWindowManager&) = delete;
    ~KCWindowManager();

    void setFallbackFactory(FallbackFactory factory) { fallback_ = std::move(factory); }
    // Optional: receives "open.NAME", "close.NAME" and "click.NAME.ID".
    void setSoundHook(SoundHook hook) { soundHook_ = std::move(hook); }
    // Given to every window created after this call.
    void setClickSound(ClickSound callback) { clickSound_ = std::move(callback); }

    // Creates a window for every child of the list's root that has "file".
    // False without a fallback factory, when the list does not load, or when
    // any listed window could not be created (the others are kept).
    bool loadWindowList(const std::string& reference);
    // Null when the file does not load (after the load error message) or
    // its type is unknown to the registry and the fallback factory.
    KCWindow* createWindow(const std::string& reference);
    // The same from a window file's first element; origin names it in messages.
    KCWindow* createWindow(const pugi::xml_node& element, const std::string& origin);

    KCWindow* findWindow(const std::string& name) const;
    KCWindow* findShownWindow(const std::string& name) const;
    // Null for an unknown name; a visible window is returned as it is.
    KCWindow* openWindow(const std::string& name, bool instant = false);
    // Hides the shown window of that name; false when none is shown.
    bool closeWindow(const std::string& name, bool instant = false);
    // Opens at once when nothing is queued; the window waits its turn otherwise.
    void queueWindow(const std::string& name);
    // Opens the window and gives it the result handler; null when there is no
    // such window or it is not a confirm window (then nothing is opened).
    KCWindow* openConfirm(const std::string& name, KIConfirmWindow::ResultHandler handler);
    template <class T>
    KCWindow* openConfirm(const std::string& name, T* object, void (T::*method)(bool)) {
        return openConfirm(name, KIConfirmWindow::ResultHandler(object, method));
    }
    // False when there is no window of that name.
    bool releaseWindow(const std::string& name);
    bool loadWindowResources(const std::string& name);

    // Whether a window took the event, so the game does not pass it on. A
    // key no window's widgets took goes to the keyboard focus (menus by
    // keyboard) of the windows that take input.
    bool buttonDown(int code);
    bool buttonUp(int code);
    bool mouseMove();
    void update();
    // Back to front, so the front-most window is drawn last.
    void render();
    // Deletes every window; not allowed during a walk (does nothing then).
    void clear();

    const std::vector<KCWindow*>& shownWindows() const { return shown_; }
    // The windows the keyboard reaches, front to back: every shown window
    // out of transition down to the first modal one. While `modalKeysOnly`
    // is set (a level being played keeps its keys) only with a modal window.
    std::vector<KCWindow*> keyWindows() const;
    void setModalKeysOnly(bool on) { modalKeysOnly_ = on; }
    KCKeyboardFocus& keyboardFocus() { return focus_; }
    const std::vector<std::unique_ptr<KCWindow>>& windows() const { return windows_; }
    const std::deque<KCWindow*>& queue() const { return queue_; }
    bool dispatching() const { return dispatching_ > 0; }

private:
    class WalkGuard;
    enum class Input { DOWN, UP, MOVE };

    std::unique_ptr<KCWindow> construct(const pugi::xml_node& element, const std::string& origin) const;
    void localize(KC_GUI_OBJECT& object) const;
    // Loads and shows the window and adds it to the shown list after the walk.
    void open(KCWindow* window, bool instant);
    void insertShown(KCWindow* window);
    void addPending();
    void recomputeActivity();
    // Takes a window whose hide finished out of the shown list and the queue.
    void removeFinished(KCWindow* window);
    bool walkInput(Input kind, int code);
    bool keyDown(int code);
    void playHook(const std::string& sound) const;

    std::vector<KCWindow*> shown_;
    std::vector<std::unique_ptr<KCWindow>> windows_;
    std::deque<KCWindow*> queue_;
    FallbackFactory fallback_;
    SoundHook soundHook_;
    int dispatching_ = 0;
    std::vector<KCWindow*> pending_;
    ClickSound clickSound_;
    KCKeyboardFocus focus_;
    bool modalKeysOnly_ = false;
};

}  // namespace KAD
