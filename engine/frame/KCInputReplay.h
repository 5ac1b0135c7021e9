#pragma once
// "-replay FILE": plays an input log (KInputLog.h) back, step by step, in
// place of the window's input. The window's own events are dropped while the
// log lasts, all but a close request; after its last line they pass again.
//
// A "wait TEXT" line holds the log (frames pass, no input) until a trace line
// containing TEXT has been printed since the previous wait ended, or since
// the replay began. A wait that sees no such line within the wait limit of
// wall time fails the replay; the engine then ends the run with a failure.

#include "engine/frame/KInputLog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KAD {

class KCInputReplay {
public:
    static constexpr std::uint32_t WAIT_LIMIT_MS = 30000;

    // `path` names the log in messages; `nowMs` is the wall clock in
    // milliseconds, wrapping like a 32-bit counter.
    KCInputReplay(std::string path, std::vector<KS_INPUT_LOG_LINE> lines, std::function<std::uint32_t()> nowMs,
                  std::uint32_t waitLimitMs = WAIT_LIMIT_MS);
    ~KCInputReplay();
    KCInputReplay(const KCInputReplay&) = delete;
    KCInputReplay& operator=(const KCInputReplay&) = delete;

    // The input of one update step: the log's events that fall in it, and
    // the window's close request if it made one.
    std::vector<KS_INPUT_EVENT> step(const std::vector<KS_INPUT_EVENT>& windowEvents);

    bool finished() const { return next_ >= lines_.size(); }
    // Empty unless a wait timed out; then it names the file, line and text.
    const std::string& error() const { return error_; }

private:
    bool waitOver(const KS_INPUT_LOG_LINE& wait);

    std::string path_;
    std::vector<KS_INPUT_LOG_LINE> lines_;
    std::function<std::uint32_t()> nowMs_;
    std::uint32_t waitLimitMs_;
    int listener_;
    std::size_t next_ = 0;
    std::int64_t step_ = 0;            // the update step being played
    std::int64_t due_ = 0;             // the step the next line acts in
    bool waiting_ = false;             // a wait line has been reached
    std::uint32_t waitStart_ = 0;      // when it was reached
    std::vector<std::string> traced_;  // trace lines since the last wait ended
    std::string error_;
};

// The wait limit for runs: KCInputReplay::WAIT_LIMIT_MS, unless the
// environment variable KAD_REPLAY_WAIT_MS gives another number of
// milliseconds (so that tests of a failing wait need not take 30 s).
std::uint32_t replayWaitLimitMs();

}  // namespace KAD
