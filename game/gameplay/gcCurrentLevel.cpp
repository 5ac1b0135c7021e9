/*
 * Follows the game access to the progression's current pack and then its current level, returning
 * null at the first missing link, so gcInTutorialPack is false whenever there is no pack.
 */
#include "game/gameplay/gcCurrentLevel.h"

#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"

namespace nonograms {

KCPack* gcCurrentPack() {
    gcGameAccess* game = gameAccess();
    return game != nullptr ? game->progression().packs().currentPack() : nullptr;
}

KCLevel* gcCurrentLevel() {
    KCPack* pack = gcCurrentPack();
    return pack != nullptr ? pack->currentLevel : nullptr;
}

bool gcInTutorialPack() {
    const KCPack* pack = gcCurrentPack();
    return pack != nullptr && pack->group == KCPack::TUTORIAL;
}

}  // namespace nonograms
