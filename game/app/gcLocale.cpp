/*
 * Works out which language code the game's string table should come from. It gathers LC_ALL,
 * LC_MESSAGES and LANG, takes the first one that is not empty, and cuts it down to a lowercased
 * two- or three-letter language part. wantedLanguage then weighs that result against the game
 * setting and the platform.
 */
#include "game/app/gcLocale.h"

#include <algorithm>
#include <cstdlib>

namespace nonograms {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Letters, digits, '_' and '-': a name that stays one folder below "data/".
bool isPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '-';
    });
}

// An unset variable comes back as an empty string, so localeLanguage treats it the same as one
// that is set to nothing.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

gcLocaleVariables processLocale() { return {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")}; }

std::string localeLanguage(const gcLocaleVariables& variables) {
    std::string_view locale;
    // The first non-empty value wins, so a set LC_ALL hides LANG completely; if all three are
    // empty, locale stays empty.
    for (const std::string* value : {&variables.lcAll, &variables.lcMessages, &variables.lang}) {
        if (!value->empty()) {
            locale = *value;
            break;
        }
    }
    // language[_territory][.codeset][@modifier]
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    const bool isCode = (code.size() == 2 || code.size() == 3) && std::all_of(code.begin(), code.end(), isAsciiLetter);
    if (!isCode) return kEnglish;  // "C", "POSIX", unset and anything odd
    std::string language(code);
    // Lowercased so that "DE_DE" and "de_DE" both name the folder "de".
    std::transform(language.begin(), language.end(), language.begin(),
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return language;
}

std::string wantedLanguage(std::string_view setting, gePlatform platform, const gcLocaleVariables& variables) {
    // On mobile the setting and the locale are both ignored.
    if (isMobile(platform)) return kNoLocale;
    if (setting.empty()) return localeLanguage(variables);
    return isPlainName(setting) ? std::string(setting) : kEnglish;
}

}  // namespace nonograms
