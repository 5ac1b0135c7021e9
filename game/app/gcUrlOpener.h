#pragma once
// The edition's "url_file" and "exe_file", opened when the game ends. The
// game never runs a program a data file names: a value is used only when it
// is an "http" or "https" address, which the desktop's browser opens
// through xdg-open; any other value is ignored.

#include <string>
#include <string_view>

namespace KAD {
class KCPropertyMap;
}

namespace nonograms {

// "http://" or "https://" (any case) followed by a host, with no spaces or
// control characters anywhere.
bool isWebAddress(std::string_view value);

// Starts xdg-open with the address as its one argument (no shell) and does
// not wait for it. False when the value is no web address or xdg-open
// cannot be started.
bool openWebAddress(const std::string& address);

// Opens "url_file", then "exe_file", of the edition settings where each is a
// web address; returns how many were opened.
int openEditionLinks(const KAD::KCPropertyMap& edition);

}  // namespace nonograms
