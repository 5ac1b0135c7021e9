#pragma once
// What the profile manager tells the game: the current profile changed, and
// the profiles were read at start-up.

namespace nonograms {

class KCPlayerManager;
class gcPlayer;

class KIPlayerManagerDelegate {
public:
    virtual ~KIPlayerManagerDelegate() = default;
    virtual void onCurrentPlayerChanged(KCPlayerManager& manager, gcPlayer& player) = 0;
    virtual void onPlayersLoaded(KCPlayerManager& manager) = 0;
};

}  // namespace nonograms
