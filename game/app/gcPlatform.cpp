/*
 * Maps the edition's platform word to gePlatform by its first letter only, so "android" and
 * "Apple" both give ANDROID, and marks iOS and Android as the mobile platforms.
 */
#include "game/app/gcPlatform.h"

namespace nonograms {

gePlatform platformOf(std::string_view name) {
    if (name.empty()) return gePlatform::DESKTOP;
    switch (name.front()) {
        case 'O':
        case 'o':
            return gePlatform::OSX;
        case 'I':
        case 'i':
            return gePlatform::IOS;
        case 'A':
        case 'a':
            return gePlatform::ANDROID;
        default:
            return gePlatform::DESKTOP;
    }
}

bool isMobile(gePlatform platform) { return platform == gePlatform::IOS || platform == gePlatform::ANDROID; }

}  // namespace nonograms
