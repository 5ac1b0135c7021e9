#pragma once
// The profile list: list box 4 with the profiles' names, add 5 (a new name,
// at most 15 characters), delete 6 (asks first, naming the profile) and
// select 8 (makes the chosen profile current and closes). With no profiles
// nothing is selected and delete does nothing. Closing brings the title back.

#include "engine/windows/KCWindow.h"
#include "game/screens/gcNewProfile.h"

namespace KAD {
class KC_GUI_LISTBOX;
}

namespace nonograms {

class gcWindow_Players : public KAD::KCWindow {
public:
    static constexpr int LIST = 4;
    static constexpr int ADD = 5;
    static constexpr int REMOVE = 6;
    static constexpr int SELECT = 8;
    static constexpr int kNameLength = 15;
    static constexpr const char* CONFIRM_REMOVE = "Players_Confirm_Del";
    static constexpr const char* TITLE_WINDOW = "Title";

    void onGuiLoaded(const pugi::xml_node& gui) override;
    void onShowStarted() override;
    void onHidden() override;
    void onCommand(int id) override;

    KAD::KC_GUI_LISTBOX* list() const { return list_; }

private:
    // Fills the list from the profiles and selects the current one, or the
    // first; nothing when there are none.
    void fill();
    void updateButtons();
    void added();
    void removeAnswered(bool confirmed);

    KAD::KC_GUI_LISTBOX* list_ = nullptr;
    KAD::KC_GUI_OBJECT* add_ = nullptr;
    KAD::KC_GUI_OBJECT* remove_ = nullptr;
    std::u16string removing_;
    gcNewProfile newProfile_;
};

}  // namespace nonograms
