#include "game/screens/gcWindow_NoHearts.h"

#include "engine/graphics/KTimeText.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcPlayer.h"
#include "game/progression/gcProgression.h"

#include <algorithm>

namespace nonograms {

// Without a refill on its way (a maximum of no hearts) the wait shows as 0.
void gcWindow_NoHearts::showCountdown() {
    const gcPlayer* player = gameAccess() != nullptr ? gameAccess()->progression().current() : nullptr;
    const double seconds = player != nullptr && player->health.refilling ? player->health.countdown : 0.0;
    const std::u16string wait = KAD::timeText(static_cast<float>(std::max(seconds, 0.0)));
    formatMessage({wait.c_str()});
}

}  // namespace nonograms
