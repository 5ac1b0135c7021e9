#pragma once
// Splitting of text messages ("gameplay::process::undo") and value lists.

#include <string>
#include <vector>

namespace KAD {

// The words between separators, in order. Empty words between two
// separators are kept; a trailing separator adds no empty word, and an empty
// text gives no words. An empty separator gives the whole text as one word.
std::vector<std::string> split(const std::string& text, const std::string& separator);

}  // namespace KAD
