#pragma once
// The question when a level is chosen with no hearts left: the shop, or
// waiting. Its message names the time until the next heart comes back and
// counts it down while the question shows.

#include "engine/windows/KCWindow_Confirm.h"

namespace nonograms {

class gcWindow_NoHearts : public KAD::KCWindow_Confirm {
public:
    void onBeforeShow() override { showCountdown(); }
    void onSecond() override { showCountdown(); }

private:
    void showCountdown();
};

}  // namespace nonograms
