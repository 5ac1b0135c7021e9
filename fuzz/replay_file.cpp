// Replay files from anywhere: any bytes are read or refused without
// crashing; a file that reads writes back to lines that read the same; and
// its replay runs for a while under a fake clock without failing early.
#include "engine/frame/KCInputReplay.h"
#include "engine/frame/KInputLog.h"
#include "engine/frame/KTrace.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using LineKind = KAD::KS_INPUT_LOG_LINE::Kind;

std::string written(const KAD::KS_INPUT_LOG_LINE& line) {
    switch (line.kind) {
        case LineKind::Frames:
            return KAD::inputLogFramesLine(line.frames);
        case LineKind::Wait:
            return "wait " + line.waitText;
        case LineKind::Event:
            return KAD::inputLogLine(line.event);
    }
    return {};
}

bool sameLines(const std::vector<KAD::KS_INPUT_LOG_LINE>& a, const std::vector<KAD::KS_INPUT_LOG_LINE>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].frames != b[i].frames || a[i].event != b[i].event ||
            a[i].waitText != b[i].waitText) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<KAD::KS_INPUT_LOG_LINE> lines;
    std::string error;
    if (!KAD::readInputLog(text, lines, error)) {
        if (!error.starts_with("line ")) std::abort();
        return 0;
    }
    std::string rewritten;
    for (const KAD::KS_INPUT_LOG_LINE& line : lines) rewritten += written(line) + "\n";
    std::vector<KAD::KS_INPUT_LOG_LINE> again;
    if (!KAD::readInputLog(rewritten, again, error) || !sameLines(lines, again)) std::abort();

    std::uint32_t now = 0;
    KAD::KCInputReplay replay(
        "fuzz.txt", lines, [&now] { return now; }, 1000);
    for (int step = 0; step < 64 && !replay.finished(); ++step) {
        if (step == 32) KAD::trace("level won: fuzz");
        replay.step({});
        now += 10;  // 640 ms in all: no wait may time out yet
    }
    if (!replay.error().empty()) std::abort();
    return 0;
}
