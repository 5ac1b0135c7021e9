#include "engine/gui/KGuiWidgetTable.h"

#include <array>
#include <cctype>
#include <utility>

namespace KAD {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// One line per widget kind.
constexpr std::array<std::pair<std::string_view, KGuiWidgetMaker>, 0> kWidgets{};

}  // namespace

KGuiWidgetMaker findGuiWidgetMaker(std::string_view elementName) {
    for (const auto& [name, maker] : kWidgets) {
        if (sameName(name, elementName)) return maker;
    }
    return nullptr;
}

}  // namespace KAD
