/*
 * Drives the new-profile name entry. ask wires the edit box's validator and result handler to this
 * object and opens the window. accept rejects empty or taken names while the player types. entered
 * adds, selects and saves the profile before calling the stored closure, and gcSaveProfiles writes
 * the profiles and logs a failure.
 */
#include "game/screens/gcNewProfile.h"

#include "engine/gui/KC_GUI_LINEBOX.h"
#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindow_Editbox.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"

#include <cstdio>

namespace nonograms {

bool gcNewProfile::ask(Done done, int maxLength) {
    // The window must already exist and be an edit box; any other window type makes the cast null
    // and ask return false.
    auto* entry = dynamic_cast<KAD::KCWindow_Editbox*>(gameAccess()->windowManager().findWindow(EDIT_WINDOW));
    if (entry == nullptr) return false;
    // Only the latest caller's closure is kept.
    done_ = std::move(done);
    entry->setValidator({this, &gcNewProfile::accept});
    entry->setResultHandler({this, &gcNewProfile::entered});
    if (maxLength != kKeepLength && entry->lineBox() != nullptr) entry->lineBox()->maxLength = maxLength;
    gameAccess()->windowManager().openWindow(EDIT_WINDOW);
    return true;
}

bool gcNewProfile::nameFree(const std::u16string& name) {
    return !name.empty() && gameAccess()->progression().players().findPlayer(name) == nullptr;
}

// The entry checks as the player types; the check is repeated here because
// the list may have changed while the entry was open.
void gcNewProfile::entered(bool ok, const std::u16string& name) {
    if (!ok || !nameFree(name)) return;
    gcProgression& progression = gameAccess()->progression();
    // A failed add stops before anything is selected or saved, and the caller is not told.
    if (progression.addPlayer(name) == nullptr) return;
    progression.players().selectPlayer(name);
    gcSaveProfiles();
    // A copy of the closure is called, and an empty closure is skipped.
    if (const Done done = done_) done();
}

void gcSaveProfiles() {
    std::string error;
    if (!gameAccess()->progression().save(error)) {
        std::fprintf(stderr, "The profiles could not be saved: %s\n", error.c_str());
    }
}

}  // namespace nonograms
