// Level documents and clue files from untrusted bytes: reading either must
// refuse bad input with a reason, never crash; accepted clue files are solved
// under a short time limit.

#include "game/puzzle/gcClueFile.h"
#include "game/puzzle/gcLevelFile.h"
#include "game/puzzle/gcSolver.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace nonograms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    pugi::xml_document document;
    gcLevelFile level;
    if (gcLevelFile::parse(text, document, level).empty()) {
        gcPicture picture = level.picture();
        (void)gcNonogram::fromPicture(picture).validate();
    }
    gcClueFile clues = gcClueFile::parse(text);
    if (clues.error.empty()) {
        gcSolver solver(clues.puzzle);
        (void)solver.solve(gcSolver::Clock::now() + std::chrono::milliseconds(50));
    }
    return 0;
}
