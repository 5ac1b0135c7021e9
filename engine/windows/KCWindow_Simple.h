#pragma once
// A window without behaviour of its own: decorative and informational
// screens, and full-screen fades, whose buttons (if any) are followed through
// the window's callbacks by whoever opened it.

#include "engine/windows/KCWindow.h"

namespace KAD {

class KCWindow_Simple : public KCWindow {
public:
    void onCommand(int /*id*/) override {}
};

}  // namespace KAD
