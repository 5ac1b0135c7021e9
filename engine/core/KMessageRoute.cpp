/*
 * Splits the text on "::" and picks a target by the first word. The gameplay receiver gets every
 * later word. A window command takes the second word as the action and the third as the name.
 */
#include "engine/core/KMessageRoute.h"

#include "engine/resources/KXmlValue.h"

namespace KAD {

namespace {
void routeWindowCommand(const std::vector<std::string>& words, KIWindowCommands* windows) {
    // A lone "windows" has no command word, and without a window manager nothing can be done.
    if (!windows || words.size() < 2) return;
    const std::string& command = words[1];
    // "windows::open" with no name word gives the empty name, like "windows::open::".
    const std::string name = words.size() > 2 ? words[2] : std::string();
    // Command words other than "open" and "close" are ignored.
    if (command == "open") {
        windows->openWindow(name);
    } else if (command == "close") {
        windows->closeWindow(name);
    }
}
}  // namespace

void routeMessage(const std::string& text, const KS_MESSAGE_TARGETS& targets) {
    if (text.empty()) return;
    std::vector<std::string> words = splitText(text, "::");
    if (words.empty()) return;
    if (words[0] == "gameplay") {
        if (targets.gameplay) targets.gameplay->receiveMessage({words.begin() + 1, words.end()});
    } else if (words[0] == "windows") {
        routeWindowCommand(words, targets.windows);
    }
}

}  // namespace KAD
