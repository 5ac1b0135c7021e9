#pragma once
// An object that routes the rest of a text message by its own first words
// (the gameplay scene receives "gameplay::..." with "gameplay" taken off).

#include <string>
#include <vector>

namespace KAD {

class KIMessageReceiver {
public:
    virtual ~KIMessageReceiver() = default;
    virtual void receiveMessage(const std::vector<std::string>& words) = 0;
};

}  // namespace KAD
