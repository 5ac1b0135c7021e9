#pragma once
// The message for required data that is missing or does not parse. After
// showing it the game ends with KR_LOAD_ERROR (exit status 3), so a player
// never faces an empty window and a script never reads a failed start as
// success.

#include <string>

namespace KAD {

// The message text for a resource reference (or a data folder path).
std::string loadErrorText(const std::string& reference);

// Shows loadErrorText(reference) with the reference as the caption, in a
// message box over the window or on stderr when there is no display.
void showLoadError(const std::string& reference);

}  // namespace KAD
