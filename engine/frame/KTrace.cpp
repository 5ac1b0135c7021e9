#include "engine/frame/KTrace.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace KAD {

namespace {
struct TraceState {
    bool enabled = false;
    int nextId = 1;
    std::vector<std::pair<int, KTraceListener>> listeners;
};

TraceState& state() {
    static TraceState s;
    return s;
}
}  // namespace

void setTraceEnabled(bool enabled) { state().enabled = enabled; }

bool traceEnabled() { return state().enabled; }

void trace(std::string_view line) {
    TraceState& s = state();
    if (s.enabled) {
        // Flushed at once: a script reading the pipe acts on the line while
        // the game runs on, and a crash loses nothing already traced.
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    // A copy, so a listener may add or remove listeners while it is told.
    const auto listeners = s.listeners;
    for (const auto& [id, listener] : listeners) listener(line);
}

int addTraceListener(KTraceListener listener) {
    TraceState& s = state();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void removeTraceListener(int id) {
    std::erase_if(state().listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace KAD
