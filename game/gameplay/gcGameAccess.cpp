/*
 * Holds the one installed game pointer, null until setGameAccess runs.
 */
#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

namespace {
gcGameAccess* gGame = nullptr;
}  // namespace

gcGameAccess* gameAccess() { return gGame; }
void setGameAccess(gcGameAccess* game) { gGame = game; }

}  // namespace nonograms
