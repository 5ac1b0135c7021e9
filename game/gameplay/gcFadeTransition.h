#pragma once
// Screen changes behind the full-screen fade: the fade window comes up, the
// change runs while it covers the screen, then the fade goes away. Without
// a fade window the change runs at once.

#include <functional>

namespace KAD {
class KCWindowManager;
}

namespace nonograms {

inline constexpr const char* FADE_WINDOW = "Fade_Transition";

void gcRunBehindFade(KAD::KCWindowManager& windows, std::function<void()> change);

}  // namespace nonograms
