#pragma once
// "-autoplay" and "-autoplay fast": the automatic player as the engine's
// input source. Each update step it looks at the level in play and at the
// start window that holds it, and hands the engine the pointer events of
// the next step of play.

#include "engine/frame/KIInputSource.h"
#include "game/gameplay/gcAutoPlayer.h"

#include <glm/vec2.hpp>

#include <optional>

namespace KAD {
class KCWindow;
class KCWindowManager;
}  // namespace KAD

namespace nonograms {

class gcGameplay;

class gcAutoplayInput : public KAD::KIInputSource {
public:
    // The window that pauses a level until the player dismisses it.
    static constexpr const char* START_WINDOW = "GP_Start";

    gcAutoplayInput(gcAutoPlayer::Pace pace, const gcGameplay& gameplay, const KAD::KCWindowManager& windows);

    std::vector<KAD::KS_INPUT_EVENT> step() override;

private:
    std::optional<glm::ivec2> startButton() const;

    gcAutoPlayer player_;
    const gcGameplay& gameplay_;
    const KAD::KCWindowManager& windows_;
};

// The centre of the window's first visible, enabled button, in screen pixels;
// none while the window is not fully shown (a press then is swallowed).
std::optional<glm::ivec2> gcButtonCentre(KAD::KCWindow& window);

}  // namespace nonograms
