#pragma once
// What the window manager needs of a yes/no window to open it with a result
// handler in one call. Confirm window classes implement it beside KCWindow.

#include "engine/core/Closure.h"

namespace KAD {

class KIConfirmWindow {
public:
    // Hears true for yes, false for no or close.
    using ResultHandler = Closure<void(bool confirmed)>;

    virtual ~KIConfirmWindow() = default;
    virtual void setResultHandler(ResultHandler handler) = 0;
};

}  // namespace KAD
