#pragma once
// The text form of recorded input, written by "-record FILE" and played back
// by "-replay FILE". One entry a line; blank lines and lines starting with
// '#' are skipped; words are separated by spaces or tabs:
//
//   frames N           N update steps pass before the next line (N >= 1);
//                      lines without one between them act in the same step
//   move X Y           the pointer moves to logical pixel (X, Y)
//   button down B      B: 1 left, 2 right, 4 middle
//   button up B
//   key down K "TEXT"  K: virtual-key code 3..255 other than 4; TEXT, what the
//                      key typed, may be left out; \" \\ and \xHH escapes
//   key up K
//   activate           the window got the focus
//   deactivate         the window lost the focus
//   close              a close request, like the window's close button
//   wait TEXT          (replay only) the replay pauses until a trace line
//                      containing TEXT has been printed since the previous
//                      wait ended
//
// The reader and the writer are this one pair, so a recorded file replays.

#include "engine/platform/KS_INPUT_EVENT.h"

#include <string>
#include <string_view>
#include <vector>

namespace KAD {

struct KS_INPUT_LOG_LINE {
    enum class Kind { Frames, Event, Wait };

    Kind kind = Kind::Event;
    int number = 0;        // the line in the file, from 1
    int frames = 0;        // of Frames
    KS_INPUT_EVENT event;  // of Event
    std::string waitText;  // of Wait

    bool operator==(const KS_INPUT_LOG_LINE&) const = default;
};

// The lines of a whole log, or false with "line N: what is wrong" in `error`.
bool readInputLog(std::string_view text, std::vector<KS_INPUT_LOG_LINE>& lines, std::string& error);

// The same for a file; the error names the file too ("FILE:N: ...").
bool readInputLogFile(const std::string& path, std::vector<KS_INPUT_LOG_LINE>& lines, std::string& error);

// One line of the log for an event or a gap, without the line end.
std::string inputLogLine(const KS_INPUT_EVENT& event);
std::string inputLogFramesLine(int frames);

}  // namespace KAD
