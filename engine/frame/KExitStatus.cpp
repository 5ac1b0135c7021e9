/*
 * Maps the engine's result codes to small exit statuses; any unlisted code, for example
 * KR_MISSING's neighbours, falls to 4.
 */
#include "engine/frame/KExitStatus.h"

#include "engine/frame/KResults.h"

namespace KAD {

int exitStatus(int entryResult) {
    switch (entryResult) {
        case KR_NORMAL_END:
            return 0;
        case KR_START_FAILED:
            return 1;
        case KR_MISSING:
            return 2;
        case KR_LOAD_ERROR:
            return 3;
        default:
            return 4;
    }
}

}  // namespace KAD
