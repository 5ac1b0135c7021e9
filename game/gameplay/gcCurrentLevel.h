#pragma once
// The level being played and its pack, as the gameplay windows read them.

namespace nonograms {

class KCLevel;
class KCPack;

// Null when no game is installed or no level is current.
KCPack* gcCurrentPack();
KCLevel* gcCurrentLevel();
bool gcInTutorialPack();

}  // namespace nonograms
