#pragma once
// "-record FILE": writes the input of every update step to FILE in the input
// log form (KInputLog.h), with the gaps between steps, as it happens, so a
// run that crashes still leaves its input behind.

#include "engine/platform/KS_INPUT_EVENT.h"

#include <fstream>
#include <string>
#include <vector>

namespace KAD {

class KCInputRecorder {
public:
    // Creates or empties the file; see error() when it cannot be written.
    explicit KCInputRecorder(std::string path);
    // Reports a file that opened but could not be written completely.
    ~KCInputRecorder();
    KCInputRecorder(const KCInputRecorder&) = delete;
    KCInputRecorder& operator=(const KCInputRecorder&) = delete;

    // Empty while the file can be written.
    std::string error() const;

    // The events of one update step (none is a step too).
    void step(const std::vector<KS_INPUT_EVENT>& events);

private:
    std::string path_;
    std::ofstream file_;
    bool opened_;
    int stepsSinceEvents_ = 0;
};

}  // namespace KAD
