#pragma once
// The name entry for a new profile, shared by the title, its greeting bar and
// the profile list: "Players_EditBox" with the rule that no profile has the
// name yet; OK adds the profile, makes it current, saves the profiles and
// then lets the caller go on.

#include "engine/core/Closure.h"

#include <string>

namespace nonograms {

class gcNewProfile {
public:
    static constexpr const char* EDIT_WINDOW = "Players_EditBox";
    // The line box keeps the maximum its layout (or an earlier caller) gave it.
    static constexpr int kKeepLength = -2;

    using Done = KAD::Closure<void()>;

    // Opens the name entry; false when the game has no such window.
    bool ask(Done done, int maxLength = kKeepLength);
    // A name the entry accepts: not empty, and no profile has it.
    static bool nameFree(const std::u16string& name);

private:
    bool accept(const std::u16string& name) { return nameFree(name); }
    void entered(bool ok, const std::u16string& name);

    Done done_;
};

// Writes the profiles now; a failure is reported on stderr and loses nothing
// already saved.
void gcSaveProfiles();

}  // namespace nonograms
