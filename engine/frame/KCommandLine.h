#pragma once
// Reading the command line into a property map: "-key value" stores the
// value as text, a "-switch" with no value after it stores true. Arguments
// that follow no key (the program path among them) are ignored; a key given
// twice keeps its last value.

#include "engine/core/KCPropertyMap.h"

namespace KAD {

void readCommandLine(int argc, const char* const* argv, KCPropertyMap& map);

}  // namespace KAD
