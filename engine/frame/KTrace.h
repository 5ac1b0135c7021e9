#pragma once
// One-line reports of what the program is doing, for scripts, tests and bug
// reports. "-trace" prints each line on standard output at once; listeners
// (a replay waiting for a line) hear every line whether or not it is printed.
// Lines begin with a fixed prefix that readers match on:
//   "scene: NAME", "window shown: NAME", "window hidden: NAME",
//   "level started: REF", "level won: REF stars=S errors=E time=T",
//   "level lost: REF", "saved: FILE", "load error: REF", "seed: N".
// Main thread only.

#include <functional>
#include <string_view>

namespace KAD {

using KTraceListener = std::function<void(std::string_view line)>;

void setTraceEnabled(bool enabled);
bool traceEnabled();

// Prints the line (when enabled) and hands it to every listener.
void trace(std::string_view line);

// Returns an id for removeTraceListener.
int addTraceListener(KTraceListener listener);
void removeTraceListener(int id);

}  // namespace KAD
