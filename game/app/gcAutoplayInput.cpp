#include "game/app/gcAutoplayInput.h"

#include "engine/gui/KC_GUI_OBJECT.h"
#include "engine/windows/KCWindow.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcGameplay.h"

#include <cmath>

namespace nonograms {

namespace {

KAD::KC_GUI_OBJECT* firstButton(KAD::KC_GUI_OBJECT& object) {
    if (!object.visible || !object.enabled) return nullptr;
    if (object.type == KAD::GUI_TYPE::BUTTON5) return &object;
    for (KAD::KC_GUI_OBJECT* child : object.children())
        if (KAD::KC_GUI_OBJECT* found = firstButton(*child)) return found;
    return nullptr;
}

}  // namespace

gcAutoplayInput::gcAutoplayInput(gcAutoPlayer::Pace pace, const gcGameplay& gameplay,
                                 const KAD::KCWindowManager& windows)
    : player_(pace), gameplay_(gameplay), windows_(windows) {}

std::vector<KAD::KS_INPUT_EVENT> gcAutoplayInput::step() {
    const bool playing = gameplay_.loaded();
    const bool inputAllowed = playing && !gameplay_.paused() && !gameplay_.inputLocked() && !gameplay_.finished();
    return player_.step(playing ? &gameplay_.process() : nullptr, inputAllowed, startButton());
}

std::optional<glm::ivec2> gcAutoplayInput::startButton() const {
    KAD::KCWindow* window = windows_.findShownWindow(START_WINDOW);
    return window != nullptr ? gcButtonCentre(*window) : std::nullopt;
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
