#pragma once
// Sends a game message once its start delay has passed (tutorial steps time
// their messages with it). Finishing it early sends the message at once; the
// message goes out once either way.

#include "engine/bots/KCBot.h"

#include <string>

namespace nonograms {

class gcBot_Message : public KAD::KCBot {
public:
    gcBot_Message(std::string message, float delay) : KCBot(delay), message_(std::move(message)) {}

    void start() override;
    // Done in its first tick: the message went out at the start.
    int tick(float dt) override;
    void finish() override;

    const std::string& text() const { return message_; }

private:
    void send();

    std::string message_;
    bool sent_ = false;
};

}  // namespace nonograms
