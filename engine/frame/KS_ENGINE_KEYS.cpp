#include "engine/frame/KS_ENGINE_KEYS.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace KAD {

namespace {
bool isWholeNumber(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}
}  // namespace

int readEngineKeys(const KCPropertyMap* commandLine, KS_ENGINE_KEYS& keys, std::string& error) {
    keys = KS_ENGINE_KEYS{};
    if (!commandLine) return 1;
    if (const KCProperty* frames = commandLine->find("frames")) {
        if (!isWholeNumber(frames->asString) || frames->asInt < 1) {
            error = "-frames needs a number of frames from 1 to 999999999, not \"" + frames->asString + "\".";
            return -1;
        }
        keys.frames = frames->asInt;
    }
    if (const KCProperty* screenshot = commandLine->find("screenshot")) {
        if (screenshot->asString.empty()) {
            error = "-screenshot needs the path of the PNG file to write.";
            return -1;
        }
        // Start-up makes the resource root the current folder; the path
        // means the folder the program was started from.
        keys.screenshot = std::filesystem::absolute(screenshot->asString).string();
    }
    return 1;
}

}  // namespace KAD
