/*
 * Scans the arguments left to right with at most one key waiting. A following argument that is not
 * a key becomes its text; another key or the end stores true. "-w 800 -full" gives w = "800" and
 * full = true.
 */
#include "engine/frame/KCommandLine.h"

#include <optional>
#include <string>

namespace KAD {

void readCommandLine(int argc, const char* const* argv, KCPropertyMap& map) {
    std::optional<std::string> pending;
    for (int i = 0; i < argc; ++i) {
        if (!argv[i]) continue;
        const std::string argument = argv[i];
        if (!argument.empty() && argument[0] == '-') {
            if (pending) map.setBool(*pending, true);
            // Any argument that starts with '-', "-5" too, is read as a new key.
            pending = argument.substr(1);
        } else if (pending) {
            map.setString(*pending, argument);
            pending.reset();
        }
    }
    if (pending) map.setBool(*pending, true);
}

}  // namespace KAD
