#pragma once
// Which language's string table the game reads. The game setting "lang"
// names one; left empty, the game follows the desktop's locale. A language
// is a folder name ("data/en"), so only plain names are taken: anything else
// reads as English.

#include "game/app/gcPlatform.h"

#include <string>
#include <string_view>

namespace nonograms {

inline constexpr const char* kEnglish = "en";
// The language the mobile platforms are given; no folder carries it, so the
// string table falls back to English there.
inline constexpr const char* kNoLocale = "no locale";

struct gcLocaleVariables {
    std::string lcAll, lcMessages, lang;
};

// The LC_ALL, LC_MESSAGES and LANG variables of this process.
gcLocaleVariables processLocale();

// The language of the first set variable, in the order the C library reads
// them: "ru_RU.UTF-8" gives "ru". "C", "POSIX", nothing set or a value that
// is no language code gives English.
std::string localeLanguage(const gcLocaleVariables& variables);

// The language to look for: "no locale" on the mobile platforms, else the
// setting when it is a plain name, else the desktop's.
std::string wantedLanguage(std::string_view setting, gePlatform platform, const gcLocaleVariables& variables);

}  // namespace nonograms
