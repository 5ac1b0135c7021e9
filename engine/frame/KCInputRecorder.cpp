/*
 * Turns each update step into input log lines: runs of steps without events become one frames
 * line, written just before the next events, so a replay can count the same gaps.
 */
#include "engine/frame/KCInputRecorder.h"

#include "engine/frame/KInputLog.h"

#include <cstdio>

namespace KAD {

KCInputRecorder::KCInputRecorder(std::string path)
    : path_(std::move(path)), file_(path_, std::ios::binary), opened_(file_.is_open()) {
    file_ << "# Input recorded by -record: one event a line, \"frames N\" between update steps.\n";
    file_.flush();
}

KCInputRecorder::~KCInputRecorder() {
    file_.close();
    // A file that never opened was reported by whoever made the recorder.
    if (opened_ && !file_) std::fprintf(stderr, "%s\n", error().c_str());
}

std::string KCInputRecorder::error() const {
    return file_ ? std::string() : "The input record " + path_ + " could not be written.";
}

void KCInputRecorder::step(const std::vector<KS_INPUT_EVENT>& events) {
    if (events.empty()) {
        ++stepsSinceEvents_;
        return;
    }
    if (stepsSinceEvents_ > 0) file_ << inputLogFramesLine(stepsSinceEvents_) << '\n';
    for (const KS_INPUT_EVENT& event : events) file_ << inputLogLine(event) << '\n';
    file_.flush();
    // The step that had events counts as the first gap. Events at step 0, empty steps 1 and 2, and
    // events at step 3 give "frames 3" before step 3's lines.
    stepsSinceEvents_ = 1;
}

}  // namespace KAD
