#pragma once
// The game's entry for text messages: words joined by "::", routed by the
// first word. "gameplay" hands the remaining words to the gameplay scene;
// "windows" followed by "open" or "close" and a window name goes to the
// window manager. Anything else, and an empty text, is ignored.

#include "engine/core/KIMessageReceiver.h"
#include "engine/core/KIWindowCommands.h"

#include <string>

namespace KAD {

struct KS_MESSAGE_TARGETS {
    KIMessageReceiver* gameplay = nullptr;  // null while no scene exists
    KIWindowCommands* windows = nullptr;
};

void routeMessage(const std::string& text, const KS_MESSAGE_TARGETS& targets);

}  // namespace KAD
