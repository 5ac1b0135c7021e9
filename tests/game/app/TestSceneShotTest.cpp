// The test scene, run as the game from its program folder, looks like its
// reference picture: sprites, the animation, text in both generated fonts
// and particles included.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

Picture loadPicture(const fs::path& path) {
    Picture p;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (data == nullptr) return p;
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    stbi_image_free(data);
    return p;
}

// Runs the game in its own folder, where its Resources are, without a shell.
int runGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{std::string(KAD_BIN_DIR) + "/nonograms"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, KAD_BIN_DIR);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, words[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TestSceneShotTest, ThirtyFramesMatchTheReferencePicture) {
    const fs::path shot = fs::temp_directory_path() / ("test-scene-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(runGame({"-frames", "30", "-screenshot", shot.string(), "-testscene"}), 0);
    const Picture actual = loadPicture(shot);
    fs::remove(shot);
    const Picture reference = loadPicture(fs::path(KAD_TEST_DATA_DIR) / "testscene" / "reference.png");
    ASSERT_EQ(actual.width, reference.width);
    ASSERT_EQ(actual.height, reference.height);
    ASSERT_FALSE(reference.rgba.empty());

    // Small differences of rasterisation are allowed; a missing or moved
    // object changes thousands of pixels by far more.
    std::size_t off = 0;
    double total = 0;
    for (std::size_t i = 0; i < actual.rgba.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(actual.rgba[i + c] - reference.rgba[i + c]));
        total += worst;
        off += worst > 24;
    }
    const std::size_t pixels = actual.rgba.size() / 4;
    EXPECT_LT(off, pixels / 1000) << off << " pixels differ clearly";
    EXPECT_LT(total / static_cast<double>(pixels), 1.0);
}

}  // namespace
