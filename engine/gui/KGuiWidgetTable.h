#pragma once
// Which class a layout element name builds. Each widget class offers a
// maker that reads its own keys and returns null when a required one is
// missing; the table lists them by element name.

#include "engine/gui/KC_GUI_OBJECT.h"

#include <pugixml.hpp>

#include <memory>
#include <string_view>

namespace KAD {

using KGuiWidgetMaker = std::unique_ptr<KC_GUI_OBJECT> (*)(const pugi::xml_node& element);

// Compared without regard to case; null for a name no widget has.
KGuiWidgetMaker findGuiWidgetMaker(std::string_view elementName);

}  // namespace KAD
