#pragma once
// Runs the built game as a player would, headless and without a shell, from
// the caller's current folder or a chosen one, the built program or a copy
// of it; and reads its screenshots.

#include <filesystem>
#include <string>
#include <vector>

namespace gcTest {

struct GameRun {
    int status = -1;     // exit status, -1 when it did not end normally
    std::string output;  // stdout and stderr
};

// Which program runs, and from where.
struct GameStart {
    std::filesystem::path program = KAD_BIN_DIR "/nonograms";
    std::filesystem::path folder;  // the current folder; empty keeps the caller's
};

// `environment` holds "NAME=VALUE" entries that replace the caller's and the
// headless defaults (the offscreen video driver and the silent sound device).
GameRun runGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                const GameStart& start = {});

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    // 0xRRGGBB of the pixel at (x, y).
    unsigned rgb(int x, int y) const;
};

// Empty when the file is no picture.
Picture loadPicture(const std::filesystem::path& path);

}  // namespace gcTest
