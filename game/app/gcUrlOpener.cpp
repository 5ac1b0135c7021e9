/*
 * Opens web addresses from the edition settings by spawning xdg-open directly. isWebAddress is the
 * gate: openWebAddress refuses anything it rejects. openEditionLinks tries its two keys through
 * openWebAddress and counts how many were started.
 */
#include "game/app/gcUrlOpener.h"

#include "engine/core/KCPropertyMap.h"

#include <spawn.h>
#include <sys/types.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace nonograms {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // Only the text side is lowered, so the prefix must be written in lower case.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(b)) == a;
           });
}

bool isControlOrSpace(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The space itself counts, so an address with a blank anywhere is rejected.
    return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

bool isWebAddress(std::string_view value) {
    if (std::any_of(value.begin(), value.end(), isControlOrSpace)) return false;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(value, scheme)) {
            const std::string_view rest = value.substr(scheme.size());
            return !rest.empty() && rest.front() != '/';
        }
    }
    return false;
}

bool openWebAddress(const std::string& address) {
    if (!isWebAddress(address)) return false;
    std::string program = "xdg-open";
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH, and the child is not waited on. True means only that xdg-open
    // was started.
    return posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0;
}

int openEditionLinks(const KAD::KCPropertyMap& edition) {
    int opened = 0;
    for (const char* key : {"url_file", "exe_file"}) {
        if (openWebAddress(edition.value(key).asString)) ++opened;
    }
    return opened;
}

}  // namespace nonograms
