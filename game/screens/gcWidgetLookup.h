#pragma once
// A widget of a layout by id, only when it is of the kind the caller draws
// into: data files may put any widget under an id, and a label written into
// as an image would be undefined behaviour.

#include "engine/gui/KCGuiLayout.h"
#include "engine/gui/KC_GUI_BUTTON5.h"
#include "engine/gui/KC_GUI_IMAGE.h"
#include "engine/gui/KC_GUI_WLABEL.h"

namespace nonograms {

template <class Widget>
constexpr int gcWidgetType();
template <>
constexpr int gcWidgetType<KAD::KC_GUI_WLABEL>() {
    return KAD::GUI_TYPE::WLABEL;
}
template <>
constexpr int gcWidgetType<KAD::KC_GUI_IMAGE>() {
    return KAD::GUI_TYPE::IMAGE;
}
template <>
constexpr int gcWidgetType<KAD::KC_GUI_BUTTON5>() {
    return KAD::GUI_TYPE::BUTTON5;
}

// Null without a layout, without the id or for another kind of widget.
template <class Widget>
Widget* gcFindWidget(KAD::KCGuiLayout* layout, int id) {
    KAD::KC_GUI_OBJECT* object = layout != nullptr ? layout->find(id) : nullptr;
    return object != nullptr && object->type == gcWidgetType<Widget>() ? static_cast<Widget*>(object) : nullptr;
}

// Shows or hides the widget of that id with everything inside it; nothing
// when the layout has no such widget.
inline void gcShowWidget(KAD::KCGuiLayout* layout, int id, bool on) {
    if (KAD::KC_GUI_OBJECT* object = layout != nullptr ? layout->find(id) : nullptr) object->setVisibleTree(on);
}

}  // namespace nonograms
