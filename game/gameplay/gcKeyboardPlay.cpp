#include "game/gameplay/gcKeyboardPlay.h"

namespace nonograms {

gcKeyboardPlay::gcKeyboardPlay(gcProcess& process) : process_(process) {}

bool gcKeyboardPlay::keyDown(int, bool) { return false; }
bool gcKeyboardPlay::keyUp(int, bool) { return false; }
void gcKeyboardPlay::pointerMoved() { shown_ = false; }
void gcKeyboardPlay::reset() {}
void gcKeyboardPlay::draw() const {}
bool gcKeyboardPlay::arrow(int) { return false; }
bool gcKeyboardPlay::press(int) { return false; }
void gcKeyboardPlay::showAtStart() {}

}  // namespace nonograms
