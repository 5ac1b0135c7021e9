#pragma once
// The text of a string id in the selected language, for the screens that
// show data by its ids (store items, trophies). Without a string table the
// id stands for itself, so a missing text shows up instead of vanishing.

#include <string>

namespace nonograms {

std::u16string gcLocalizedText(const std::string& id);

}  // namespace nonograms
