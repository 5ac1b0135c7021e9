/*
 * The single engine state is a function-local static, built on the first call.
 */
#include "engine/frame/KS_ENGINE.h"

namespace KAD {

KS_ENGINE& engineState() {
    static KS_ENGINE state;
    return state;
}

}  // namespace KAD
