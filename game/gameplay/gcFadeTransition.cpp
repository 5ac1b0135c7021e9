#include "game/gameplay/gcFadeTransition.h"

#include "engine/windows/KCWindowManager.h"

#include <utility>

namespace nonograms {

namespace {

// The window callbacks are an object and a member function; the fade is one
// window, so one change waits at a time and a later request replaces it.
struct PendingChange {
    std::function<void()> change;
    void onCovered(KAD::KCWindow* fade) {
        fade->callbacks.showFinished = {};
        const std::function<void()> run = std::exchange(change, nullptr);
        if (run) run();
        if (KAD::KCWindowManager* windows = fade->manager()) windows->closeWindow(fade->name());
    }
};
PendingChange gPending;

}  // namespace

void gcRunBehindFade(KAD::KCWindowManager& windows, std::function<void()> change) {
    KAD::KCWindow* fade = windows.findWindow(FADE_WINDOW);
    if (fade == nullptr) {
        change();
        return;
    }
    gPending.change = std::move(change);
    fade->callbacks.showFinished = KAD::Closure<void(KAD::KCWindow*)>(&gPending, &PendingChange::onCovered);
    // A fade already up and resting covers the screen now.
    if (fade->visible() && !fade->inTransition()) {
        gPending.onCovered(fade);
        return;
    }
    windows.openWindow(FADE_WINDOW);
}

}  // namespace nonograms
