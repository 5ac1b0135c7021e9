#pragma once
// A receiver of numbered events. Each event number has at most one handler, a
// Closure of the signature its subject sends; a notification whose arguments
// do not match that signature is ignored rather than mis-called.

#include "engine/core/Closure.h"

#include <any>
#include <map>

namespace KAD {

class gListener {
public:
    virtual ~gListener() = default;

    // Stores the handler unless the number already has one, which is kept.
    template <class Signature>
    void registerHandler(int event, Closure<Signature> handler) {
        handlers_.emplace(event, std::move(handler));
    }

    bool hasHandler(int event) const { return handlers_.count(event) != 0; }

    // Calls the handler for the number when it takes exactly these argument
    // types; otherwise does nothing.
    template <class... Args>
    void notify(int event, Args... args) {
        const auto found = handlers_.find(event);
        if (found == handlers_.end()) return;
        const auto* handler = std::any_cast<Closure<void(Args...)>>(&found->second);
        if (!handler) return;
        // A copy, so a handler that registers more handlers cannot pull the
        // closure out from under its own call.
        const Closure<void(Args...)> call = *handler;
        call(args...);
    }

private:
    std::map<int, std::any> handlers_;
};

}  // namespace KAD
