#pragma once
// What the game application does for the progression rules: pass a text
// message on, announce a trophy, and apply a new current profile (volumes,
// cursor, windows) or the defaults when there is none.

#include <string>

namespace nonograms {

class G_TROPHY;
class gcPlayer;

class gcProgressionHost {
public:
    virtual ~gcProgressionHost() = default;
    virtual void sendMessage(const std::string& text) = 0;
    virtual void trophyAwarded(const G_TROPHY& trophy) = 0;
    // Null when no profile is current.
    virtual void playerChanged(gcPlayer* player) = 0;
};

}  // namespace nonograms
