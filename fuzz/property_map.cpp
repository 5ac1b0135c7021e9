// Parameter lists from XML into a property map and back, and the same bytes
// as a command line: neither may crash, and a saved map must load again to
// the same text values.

#include "engine/core/KCPropertyMap.h"
#include "engine/frame/KCommandLine.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void commandLineFrom(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == '\n') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    KAD::KCPropertyMap map;
    KAD::readCommandLine(static_cast<int>(argv.size()), argv.data(), map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    commandLineFrom(text);

    pugi::xml_document in;
    if (!in.load_buffer(data, size)) return 0;
    KAD::KCPropertyMap map;
    map.load(in.first_child());

    pugi::xml_document out;
    map.save(out.append_child("params"));
    KAD::KCPropertyMap again;
    again.load(out.child("params"));
    for (const auto& [key, property] : map.entries()) {
        const std::string expected = property.asString;
        if (again.value(key).asString != expected) std::abort();
    }
    return 0;
}
