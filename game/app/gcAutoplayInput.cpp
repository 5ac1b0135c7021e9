#include "game/app/gcAutoplayInput.h"

#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/windows/KCWindow.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcCurrentLevel.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/gameplay/gcGameplay.h"
#include "game/progression/gcProgression.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace nonograms {

namespace {

// Windows the player of every level dismisses by their first button: the
// finish windows' first button is the next level, the trophy notice's OK.
constexpr const char* PLAY_ON_WINDOWS[] = {"GP_Finish", "Tutorial_Finish", "Trophy_Get"};

KAD::KC_GUI_OBJECT* firstButton(KAD::KC_GUI_OBJECT& object) {
    if (!object.visible || !object.enabled) return nullptr;
    if (object.type == KAD::GUI_TYPE::BUTTON5) return &object;
    for (KAD::KC_GUI_OBJECT* child : object.children())
        if (KAD::KC_GUI_OBJECT* found = firstButton(*child)) return found;
    return nullptr;
}

// The first level of the regular pack after `pack`, the first pack's after
// the last (or when `pack` is not among them).
std::string nextPackStart(const std::vector<std::unique_ptr<KCPack>>& packs, const KCPack* pack) {
    if (packs.empty()) return {};
    const auto at = std::find_if(packs.begin(), packs.end(), [pack](const auto& p) { return p.get() == pack; });
    const auto next = at == packs.end() || std::next(at) == packs.end() ? packs.begin() : std::next(at);
    return (*next)->property(gcPackKey::NAME).asString + ":1";
}

}  // namespace

gcAutoplayInput::gcAutoplayInput(gcAutoPlayer::Pace pace, Levels levels, const gcGameplay& gameplay,
                                 const KAD::KCWindowManager& windows)
    : player_(levels == Levels::ALL ? gcAutoPlayer::Pace::FAST : pace),
      gameplay_(gameplay),
      windows_(windows),
      blockingWindows_{START_WINDOW},
      allLevels_(levels == Levels::ALL) {
    if (allLevels_)
        blockingWindows_.insert(blockingWindows_.end(), std::begin(PLAY_ON_WINDOWS), std::end(PLAY_ON_WINDOWS));
}

std::vector<KAD::KS_INPUT_EVENT> gcAutoplayInput::step() {
    if (allLevels_) playOn();
    const bool playing = gameplay_.loaded();
    const bool inputAllowed = playing && !gameplay_.paused() && !gameplay_.inputLocked() && !gameplay_.finished();
    return player_.step(playing ? &gameplay_.process() : nullptr, inputAllowed, blockingButton());
}

// The topmost of the windows it answers, while it is fully shown.
std::optional<glm::ivec2> gcAutoplayInput::blockingButton() const {
    for (KAD::KCWindow* window : windows_.shownWindows()) {
        if (std::find(blockingWindows_.begin(), blockingWindows_.end(), window->name()) != blockingWindows_.end())
            return gcButtonCentre(*window);
    }
    return std::nullopt;
}

// The finish window's next button leads from a pack's last level to the
// packs; from there the next pack's first level starts.
void gcAutoplayInput::playOn() {
    gcGameAccess* game = gameAccess();
    if (game == nullptr) return;
    if (game->levelPlaying()) {
        const KCPack* pack = gcCurrentPack();
        if (pack != nullptr && pack->group == KCPack::REGULAR) packInPlay_ = pack;
        return;
    }
    if (packInPlay_ == nullptr) return;
    const std::string next = nextPackStart(game->progression().packs().group(KCPack::REGULAR), packInPlay_);
    packInPlay_ = nullptr;
    if (!next.empty()) game->startLevel(next);
}

std::optional<glm::ivec2> gcButtonCentre(KAD::KCWindow& window) {
    if (!window.visible() || window.inTransition()) return std::nullopt;
    const KAD::KC_GUI_OBJECT* button = firstButton(window.gui().root());
    if (button == nullptr) return std::nullopt;
    const KAD::KS_TRANSFORM3_AUTO world = KAD::worldTransform(button->transform);
    const float x = world.position.x - world.pivot.x + button->width() * 0.5f;
    const float y = world.position.y - world.pivot.y + button->height() * 0.5f;
    return glm::ivec2(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

}  // namespace nonograms
