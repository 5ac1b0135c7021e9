/*
 * Checks the engine's command-line keys into KS_ENGINE_KEYS. readEngineKeys resets the result,
 * checks -frames and notes -trace. It then reads the screenshot path, the seed, and the record and
 * replay paths in that order. It stops at the first failure and leaves its message in error. The
 * replay log is parsed here, so its errors appear together with other key errors.
 */
#include "engine/frame/KS_ENGINE_KEYS.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace KAD {

namespace {
// At most nine digits, so any accepted text fits in an int; a sign, a space or an empty text
// fails. "0" passes here and is refused by the asInt check.
bool isWholeNumber(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A key given without a value reads as "1", the command line's true; no
// one names a screenshot or an input log "1", so that is the file left out.
bool pathOf(const KCPropertyMap& commandLine, const char* key, std::string& path, std::string& error) {
    const KCProperty* value = commandLine.find(key);
    // An absent key leaves path unchanged, and readEngineKeys has already reset it to empty.
    if (!value) return true;
    if (value->asString.empty() || value->asString == "1") {
        error = std::string("-") + key + " needs the path of a file.";
        return false;
    }
    // Start-up makes the resource root the current folder; the path
    // means the folder the program was started from.
    path = std::filesystem::absolute(value->asString).string();
    return true;
}

bool readSeed(const KCPropertyMap& commandLine, KS_ENGINE_KEYS& keys, std::string& error) {
    const KCProperty* seed = commandLine.find("seed");
    if (!seed) return true;
    const std::string& text = seed->asString;
    std::uint32_t value = 0;
    // Parsing into uint32_t refuses a sign, trailing characters and values above the range: "-1",
    // "7s" and "4294967296" all fail.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) {
        error = "-seed needs a whole number from 0 to 4294967295, not \"" + text + "\".";
        return false;
    }
    keys.seed = value;
    return true;
}

bool readInputKeys(const KCPropertyMap& commandLine, KS_ENGINE_KEYS& keys, std::string& error) {
    if (!pathOf(commandLine, "record", keys.record, error) || !pathOf(commandLine, "replay", keys.replay, error)) {
        return false;
    }
    // Only the replay file is read now; the record path is just stored. A replay error becomes
    // "-replay: FILE:N: ...".
    if (keys.replay.empty() || readInputLogFile(keys.replay, keys.replayLines, error)) return true;
    error = "-replay: " + error;
    return false;
}
}  // namespace

int readEngineKeys(const KCPropertyMap* commandLine, KS_ENGINE_KEYS& keys, std::string& error) {
    // The reset means a failed or repeated call never keeps values from an earlier call. A null
    // command line gives these defaults and success.
    keys = KS_ENGINE_KEYS{};
    if (!commandLine) return 1;
    if (const KCProperty* frames = commandLine->find("frames")) {
        // asInt is used only after the text passes isWholeNumber, and the "< 1" check refuses "0".
        if (!isWholeNumber(frames->asString) || frames->asInt < 1) {
            error = "-frames needs a number of frames from 1 to 999999999, not \"" + frames->asString + "\".";
            return -1;
        }
        keys.frames = frames->asInt;
    }
    // Only the presence of -trace matters; its value is ignored.
    keys.trace = commandLine->find("trace") != nullptr;
    // Short-circuiting keeps the order: a bad screenshot path stops before the seed, and a bad
    // seed stops before the replay file is read.
    if (!pathOf(*commandLine, "screenshot", keys.screenshot, error) || !readSeed(*commandLine, keys, error) ||
        !readInputKeys(*commandLine, keys, error)) {
        return -1;
    }
    return 1;
}

}  // namespace KAD
