/*
 * Maps a layout element name to the static create function of a widget class. It searches a fixed
 * table linearly, ignoring case, and the caller then calls the returned function with the element.
 * An unknown name gives null, and so does a maker whose required attributes are missing.
 */
#include "engine/gui/KGuiWidgetTable.h"

#include "engine/gui/KCGUI_PageNumber.h"
#include "engine/gui/KC_GUI_BUTTON5.h"
#include "engine/gui/KC_GUI_CHECKBOX5.h"
#include "engine/gui/KC_GUI_CHECKBOX_IOS.h"
#include "engine/gui/KC_GUI_IMAGE.h"
#include "engine/gui/KC_GUI_LINEBOX.h"
#include "engine/gui/KC_GUI_LISTBOX.h"
#include "engine/gui/KC_GUI_PANEL.h"
#include "engine/gui/KC_GUI_PANEL9.h"
#include "engine/gui/KC_GUI_PROGRESS_BAR.h"
#include "engine/gui/KC_GUI_SIMPLE_SLIDER.h"
#include "engine/gui/KC_GUI_SLIDER13.h"
#include "engine/gui/KC_GUI_WLABEL.h"

#include <cctype>
#include <utility>

namespace KAD {

namespace {

// Compares byte by byte after toupper. Each char passes through unsigned char so that bytes above
// 127 never reach toupper as negative values. For example, "slider13" matches "SLIDER13", and
// strings of different lengths never match.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// One line per widget kind.
constexpr std::pair<std::string_view, KGuiWidgetMaker> kWidgets[] = {
    {"WLABEL", &KC_GUI_WLABEL::create},
    {"IMAGE", &KC_GUI_IMAGE::create},
    {"BUTTON5", &KC_GUI_BUTTON5::create},
    {"PANEL", &KC_GUI_PANEL::create},
    {"PANEL9", &KC_GUI_PANEL9::create},
    {"CHECKBOX", &KC_GUI_CHECKBOX5::create},
    {"CHECKBOX_IOS", &KC_GUI_CHECKBOX_IOS::create},
    {"LINEBOX", &KC_GUI_LINEBOX::create},
    {"LISTBOX", &KC_GUI_LISTBOX::create},
    {"PROGRESS_BAR", &KC_GUI_PROGRESS_BAR::create},
    {"SLIDER13", &KC_GUI_SLIDER13::create},
    {"SIMPLESLIDER", &KC_GUI_SIMPLE_SLIDER::create},
    {"PAGE_NUMBER", &KCGUI_PageNumber::create},
};

}  // namespace

KGuiWidgetMaker findGuiWidgetMaker(std::string_view elementName) {
    for (const auto& [name, maker] : kWidgets) {
        if (sameName(name, elementName)) return maker;
    }
    return nullptr;
}

}  // namespace KAD
