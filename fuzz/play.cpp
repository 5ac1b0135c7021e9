// Play from untrusted bytes: a small level and a run of moves, undos, waits
// and hints. The cells, their sets and the clues must stay consistent after
// every action, and a field opened to the end must be solved.

#include "tests/game/puzzle/PlayScript.h"

#include <cstdio>
#include <cstdlib>

using namespace nonograms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = gcPlayScript::play(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "play: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
