/*
 * Checks the language and link rules without starting the game. localeLanguage picks a language
 * from the LC_ALL, LC_MESSAGES and LANG values. wantedLanguage puts a valid stored setting before
 * that locale, except on mobile platforms. isWebAddress accepts well-formed http and https
 * addresses and refuses the other values listed. openEditionLinks opens nothing when the edition's
 * link keys hold no web address.
 */
#include "game/app/gcLocale.h"
#include "game/app/gcUrlOpener.h"

#include "engine/core/KCPropertyMap.h"

#include <gtest/gtest.h>

using namespace nonograms;

namespace {

TEST(SettingsLocale, DesktopLocaleGivesTheLanguage) {
    struct Case {
        // The fields are in the order localeLanguage receives them: LC_ALL, then LC_MESSAGES, then
        // LANG.
        const char *lcAll, *lcMessages, *lang, *language;
    };
    // The language is the letters before "_", "." or "@", lowercased, so "RU_ru" gives "ru".
    // Digits or a path ("r1_RU", "../../etc") fall back to "en", as do "C", "C.UTF-8" and "POSIX".
    const Case cases[] = {
        {"", "", "ru_RU.UTF-8", "ru"},  {"", "", "", "en"},
        {"C", "", "ru_RU.UTF-8", "en"},                                           // LC_ALL first, even when it says C
        {"POSIX", "", "", "en"},        {"", "de_DE@euro", "ru_RU.UTF-8", "de"},  // LC_MESSAGES before LANG
        {"", "", "C.UTF-8", "en"},      {"", "", "pt_BR.UTF-8", "pt"},
        {"", "", "RU_ru", "ru"},        {"", "", "fil_PH", "fil"},
        {"", "", "uk", "uk"},           {"", "", "../../etc", "en"},  // names a folder: never a path
        {"", "", "r1_RU", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang);
        EXPECT_EQ(localeLanguage({c.lcAll, c.lcMessages, c.lang}), c.language);
    }
}

TEST(SettingsLocale, TheSettingComesBeforeTheLocaleExceptOnMobile) {
    struct Case {
        const char* setting;
        gePlatform platform;
        const char* lang;
        const char* wanted;
    };
    // A valid setting is used as written, as with "pt-BR". A setting with a slash or a space gives
    // "en", not the locale, so "../ru" with a Russian locale still gives "en". Android and iOS
    // give the text "no locale" whatever the setting.
    const Case cases[] = {
        {"", gePlatform::DESKTOP, "ru_RU.UTF-8", "ru"},
        {"de", gePlatform::DESKTOP, "ru_RU.UTF-8", "de"},
        {"pt-BR", gePlatform::DESKTOP, "", "pt-BR"},
        {"../ru", gePlatform::DESKTOP, "ru_RU.UTF-8", "en"},
        {"r u", gePlatform::DESKTOP, "", "en"},
        {"", gePlatform::OSX, "ru_RU.UTF-8", "ru"},
        {"", gePlatform::ANDROID, "ru_RU.UTF-8", "no locale"},
        {"ru", gePlatform::IOS, "", "no locale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + "|" + c.lang);
        // Only LANG is set in the third argument; LC_ALL and LC_MESSAGES are empty.
        EXPECT_EQ(wantedLanguage(c.setting, c.platform, {"", "", c.lang}), c.wanted);
    }
}

TEST(SettingsLinks, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* value;
        bool accepted;
    };
    // Accepted values have an http or https scheme in any letter case and a host after "//".
    // Refused values include other schemes, bare names and paths, a missing host, a third or a
    // missing slash, and spaces, newlines or leading blanks.
    const Case cases[] = {
        {"https://example.org/nonograms", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"", false},
        {"site.url", false},  // a file beside the program
        {"companion.exe", false},
        {"/usr/bin/xterm", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"http:/example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {" https://example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(isWebAddress(c.value), c.accepted);
    }
}

TEST(SettingsLinks, AnEditionWithoutWebAddressesOpensNothing) {
    KAD::KCPropertyMap edition;
    // An empty map, empty values, and values that are not web addresses all give a count of 0.
    // openWebAddress itself refuses a program path.
    EXPECT_EQ(openEditionLinks(edition), 0);
    edition.setString("url_file", "");
    edition.setString("exe_file", "");
    EXPECT_EQ(openEditionLinks(edition), 0);
    edition.setString("url_file", "readme.url");
    edition.setString("exe_file", "/bin/sh");
    EXPECT_EQ(openEditionLinks(edition), 0);
    EXPECT_FALSE(openWebAddress("/bin/sh"));
}

}  // namespace
