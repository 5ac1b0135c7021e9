#pragma once
// Writing data into the labels of the gameplay windows. Numbers and times
// are formatted by the program; a label's own text, localized from the
// window file, may serve as a template such as "Level %d", and data is only
// ever an argument to it.

#include <string>

namespace KAD {
class KCWindow;
class KC_GUI_WLABEL;
}  // namespace KAD

namespace nonograms {

// The label of that GUI id, or null when the id names no label.
KAD::KC_GUI_WLABEL* gcFindLabel(KAD::KCWindow& window, int id);
// Nothing when the id names no label.
void gcSetLabel(KAD::KCWindow& window, int id, std::u16string text);
void gcSetLabelNumber(KAD::KCWindow& window, int id, int value);
void gcSetLabelTime(KAD::KCWindow& window, int id, float seconds);

// A label whose first text is a template with one "%d". The template is
// taken at the first fill, once the window's texts are localized; a
// template that does not take one number is shown as it stands.
class gcTemplateLabel {
public:
    void attach(KAD::KC_GUI_WLABEL* label);
    void fill(int number);
    const std::u16string& templateText() const { return template_; }

private:
    KAD::KC_GUI_WLABEL* label_ = nullptr;
    std::u16string template_;
    bool taken_ = false;
};

}  // namespace nonograms
