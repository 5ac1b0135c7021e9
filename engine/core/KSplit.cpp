/*
 * Walks the text from one separator match to the next, pushing the stretch before each match as a
 * word.
 */
#include "engine/core/KSplit.h"

namespace KAD {

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> words;
    if (separator.empty()) {
        if (!text.empty()) words.push_back(text);
        return words;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        words.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // "a::" yields only "a", while "::a" yields an empty word and then "a".
    if (start < text.size()) words.push_back(text.substr(start));
    return words;
}

}  // namespace KAD
