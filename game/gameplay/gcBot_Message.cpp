/*
 * Start and finish both call send; sent_ lets only the first through.
 */
#include "game/gameplay/gcBot_Message.h"

#include "game/gameplay/gcGameAccess.h"

namespace nonograms {

void gcBot_Message::start() { send(); }

int gcBot_Message::tick(float) { return KAD::DONE; }

void gcBot_Message::finish() {
    send();
    complete();
}

void gcBot_Message::send() {
    if (sent_) return;
    sent_ = true;
    // With no game access nothing goes out, yet sent_ stays set.
    if (gcGameAccess* game = gameAccess()) game->sendMessage(message_);
}

}  // namespace nonograms
