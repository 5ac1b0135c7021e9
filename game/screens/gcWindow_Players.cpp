/*
 * Keeps the profile list window in step with the player manager: each show and each change refills
 * the list and then re-enables the buttons. Add asks for a name through newProfile_ and refills
 * once it is added. Delete keeps the selected name and asks for confirmation; a yes removes the
 * profile, refills the list and saves. Select hides the window before switching profile, and
 * hiding reopens the title.
 */
#include "game/screens/gcWindow_Players.h"

#include "engine/gui/KC_GUI_LISTBOX.h"
#include "engine/resources/KUtf.h"
#include "engine/windows/KCWindowManager.h"
#include "game/gameplay/gcGameAccess.h"
#include "game/progression/gcProgression.h"
#include "game/screens/gcWindow_ConfirmEx.h"

namespace nonograms {

void gcWindow_Players::onGuiLoaded(const pugi::xml_node&) {
    // A missing list element, or one of another type, leaves list_ null, and fill and
    // updateButtons then do nothing.
    list_ = dynamic_cast<KAD::KC_GUI_LISTBOX*>(gui().find(LIST));
    add_ = gui().find(ADD);
    remove_ = gui().find(REMOVE);
}

void gcWindow_Players::onShowStarted() {
    fill();
    updateButtons();
}

void gcWindow_Players::onHidden() { gameAccess()->windowManager().openWindow(TITLE_WINDOW); }

// A fresh list selects its first entry; the current profile's name wins.
void gcWindow_Players::fill() {
    if (list_ == nullptr) return;
    list_->clearItems();
    const KCPlayerManager& players = gameAccess()->progression().players();
    for (const std::u16string& name : players.playerNames()) list_->addItem(KAD::utf16ToUtf8(name));
    if (const gcPlayer* current = players.current()) list_->selectByText(current->name);
}

// A full list is one whose capacity (its layout's row limit) is reached.
void gcWindow_Players::updateButtons() {
    if (list_ == nullptr) return;
    const auto count = static_cast<int>(list_->items().size());
    // Delete needs a selection; add stays enabled while no row limit is set or the limit is not
    // reached, e.g. with maxRows 3, two names enable it and three disable it.
    if (remove_ != nullptr) remove_->setEnabled(list_->selected() != KAD::KC_GUI_LISTBOX::kNoSelection);
    if (add_ != nullptr) add_->setEnabled(list_->maxRows == KAD::KC_GUI_LISTBOX::kNoRowLimit || count < list_->maxRows);
}

void gcWindow_Players::onCommand(int id) {
    switch (id) {
        case ADD:
            newProfile_.ask({this, &gcWindow_Players::added}, kNameLength);
            break;
        case REMOVE:
            if (list_ == nullptr || list_->selected() == KAD::KC_GUI_LISTBOX::kNoSelection) break;
            // The name is kept for removeAnswered, which runs later, once the confirmation is
            // answered.
            removing_ = list_->selectedText();
            if (auto* confirm = dynamic_cast<gcWindow_ConfirmEx*>(gameAccess()->windowManager().openConfirm(
                    CONFIRM_REMOVE, this, &gcWindow_Players::removeAnswered))) {
                confirm->setExtraText(removing_);
            }
            break;
        case SELECT:
            // Select closes the window even with nothing selected; in that case no profile is
            // changed.
            hide();
            if (list_ != nullptr && list_->selected() != KAD::KC_GUI_LISTBOX::kNoSelection) {
                gameAccess()->progression().players().selectPlayer(list_->selectedText());
            }
            break;
        default:
            break;
    }
    // Every command, handled or not, refreshes the button states.
    updateButtons();
}

void gcWindow_Players::added() {
    fill();
    updateButtons();
}

void gcWindow_Players::removeAnswered(bool confirmed) {
    if (!confirmed || removing_.empty()) return;
    gameAccess()->progression().removePlayer(removing_);
    // Clearing the name turns a repeated answer into a no-op through the empty check above.
    removing_.clear();
    fill();
    updateButtons();
    gcSaveProfiles();
}

}  // namespace nonograms
