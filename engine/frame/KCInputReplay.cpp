/*
 * Plays log lines against a step counter: frames lines push the step the next line is due in,
 * event lines are given out once the current step reaches it, and wait lines block until a
 * matching trace line arrives. A trace listener added in the constructor collects trace lines
 * until the log is finished; waitOver consumes them. Lines are read in order from next_ and never
 * reread.
 */
#include "engine/frame/KCInputReplay.h"

#include "engine/frame/KTrace.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace KAD {

namespace {
using LineKind = KS_INPUT_LOG_LINE::Kind;

std::string secondsText(std::uint32_t ms) {
    char text[32];
    // %g drops trailing zeros: 30000 gives "30", 1500 gives "1.5".
    std::snprintf(text, sizeof text, "%g", ms / 1000.0);
    return text;
}
}  // namespace

KCInputReplay::KCInputReplay(std::string path, std::vector<KS_INPUT_LOG_LINE> lines,
                             std::function<std::uint32_t()> nowMs, std::uint32_t waitLimitMs)
    : path_(std::move(path)),
      lines_(std::move(lines)),
      nowMs_(std::move(nowMs)),
      waitLimitMs_(waitLimitMs),
      listener_(addTraceListener([this](std::string_view line) {
          if (!finished()) traced_.emplace_back(line);
      })) {}

KCInputReplay::~KCInputReplay() { removeTraceListener(listener_); }

std::vector<KS_INPUT_EVENT> KCInputReplay::step(const std::vector<KS_INPUT_EVENT>& windowEvents) {
    // Once the log has ended or a wait has failed, the window's events pass unchanged.
    if (finished() || !error_.empty()) return windowEvents;
    std::vector<KS_INPUT_EVENT> events;
    while (!finished()) {
        const KS_INPUT_LOG_LINE& line = lines_[next_];
        if (line.kind == LineKind::Frames) {
            due_ += line.frames;
        } else if (due_ > step_ || (line.kind == LineKind::Wait && !waitOver(line))) {
            break;
        } else if (line.kind == LineKind::Event) {
            events.push_back(line.event);
        }
        ++next_;
    }
    for (const KS_INPUT_EVENT& event : windowEvents) {
        // Only the window's close requests get through, so a replayed run can still be closed.
        if (event.kind == KS_INPUT_EVENT::Kind::Close) events.push_back(event);
    }
    // Advances on every call, also while a wait holds the log.
    ++step_;
    return events;
}

bool KCInputReplay::waitOver(const KS_INPUT_LOG_LINE& wait) {
    const auto seen = std::find_if(traced_.begin(), traced_.end(), [&](const std::string& line) {
        return line.find(wait.waitText) != std::string::npos;
    });
    if (seen != traced_.end()) {
        // The matched line and all before it are dropped, so the next wait needs a line printed
        // after this one.
        traced_.erase(traced_.begin(), seen + 1);
        waiting_ = false;
        due_ = step_;  // the gaps after a wait count from the step it ended in
        return true;
    }
    if (!waiting_) {
        waiting_ = true;
        waitStart_ = nowMs_();
    } else if (nowMs_() - waitStart_ >= waitLimitMs_) {
        // The wait line stays unconsumed; from the next step on, step() returns the window's
        // events.
        error_ = path_ + ":" + std::to_string(wait.number) + ": no trace line containing \"" + wait.waitText +
                 "\" came within " + secondsText(waitLimitMs_) + " s.";
    }
    return false;
}

std::uint32_t replayWaitLimitMs() {
    const char* text = std::getenv("KAD_REPLAY_WAIT_MS");
    std::uint32_t limit = 0;
    if (text == nullptr) return KCInputReplay::WAIT_LIMIT_MS;
    const std::string_view digits(text);
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), limit);
    // The whole text must be a number that fits: "1500" gives 1500, while "15s" or a value over 32
    // bits gives the default.
    return problem == std::errc() && end == digits.data() + digits.size() ? limit : KCInputReplay::WAIT_LIMIT_MS;
}

}  // namespace KAD
