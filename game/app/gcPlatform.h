#pragma once
// The platform an edition is built for, told by the first letter of its
// "platform" setting. Linux editions name any other word and count with the
// desktop platforms.

#include <string_view>

namespace nonograms {

enum class gePlatform { DESKTOP, OSX, IOS, ANDROID };

// "O"/"o" OS X, "I"/"i" iOS, "A"/"a" Android, anything else (empty too) desktop.
gePlatform platformOf(std::string_view name);

// iOS and Android: no window to leave, so the letterbox bars are always drawn.
bool isMobile(gePlatform platform);

}  // namespace nonograms
