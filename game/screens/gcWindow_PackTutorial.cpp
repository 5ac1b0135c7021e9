/*
 * Sets up the pack window over the tutorial group and its title.
 */
#include "game/screens/gcWindow_PackTutorial.h"

namespace nonograms {

// TITLE_WINDOW here is the tutorial class's own constant, which hides the base one.
gcWindow_PackTutorial::gcWindow_PackTutorial() : gcWindow_Pack(KCPack::TUTORIAL, TITLE_WINDOW) {}

}  // namespace nonograms
