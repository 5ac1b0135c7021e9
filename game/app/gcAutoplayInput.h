#pragma once
// "-autoplay", "-autoplay fast" and "-autoplay all": the automatic player as
// the engine's input source. Each update step it looks at the level in play
// and at the window that holds it, and hands the engine the pointer events
// of the next step of play.
//
// "-autoplay all" plays on from level to level at the fast pace, for long
// unattended runs: it clicks the finish window's first button (next level)
// and a trophy notice's OK as a player would, and once a regular pack's last
// level leads back to the packs it starts the next pack's first level (the
// first pack again after the last), bypassing the menus' locks and prices.

#include "engine/frame/KIInputSource.h"
#include "game/gameplay/gcAutoPlayer.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace KAD {
class KCWindow;
class KCWindowManager;
}  // namespace KAD

namespace nonograms {

class gcGameplay;
class KCPack;

class gcAutoplayInput : public KAD::KIInputSource {
public:
    // The window that pauses a level until the player dismisses it.
    static constexpr const char* START_WINDOW = "GP_Start";

    enum class Levels { ONE, ALL };

    gcAutoplayInput(gcAutoPlayer::Pace pace, Levels levels, const gcGameplay& gameplay,
                    const KAD::KCWindowManager& windows);

    std::vector<KAD::KS_INPUT_EVENT> step() override;

private:
    std::optional<glm::ivec2> blockingButton() const;
    void playOn();

    gcAutoPlayer player_;
    const gcGameplay& gameplay_;
    const KAD::KCWindowManager& windows_;
    std::vector<std::string> blockingWindows_;
    bool allLevels_ = false;
    const KCPack* packInPlay_ = nullptr;  // the regular pack of the level last seen in play
};

// The centre of the window's first visible, enabled button, in screen pixels;
// none while the window is not fully shown (a press then is swallowed).
std::optional<glm::ivec2> gcButtonCentre(KAD::KCWindow& window);

}  // namespace nonograms
