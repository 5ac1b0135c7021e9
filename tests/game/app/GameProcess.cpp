/*
 * Runs the built game as a child process with posix_spawn, in an optional starting folder, with an
 * argument vector and an environment built from the caller's own plus the headless settings. Both
 * stdout and stderr go to one temporary log file. After waiting for the child, the log is read
 * back as the run's output and removed, and the status is the exit code or -1. Screenshots are
 * read through stb_image into RGBA bytes, whose pixels come back as 0xRRGGBB.
 */
#include "GameProcess.h"

#include <stb_image.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace gcTest {

namespace {

// The pointers point into the strings' own buffers, so `words` must outlive them and stay
// unchanged; the trailing null ends the list as argv and envp require.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& w : words) pointers.push_back(w.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The caller's environment with the headless defaults, then the overrides.
// The whole game runs without the leak check: at exit, the leak checker of
// the compiler's sanitizer runtime can crash on a dynamic TLS block of the GL
// driver's threads, depending only on the process's memory layout. The
// engine's objects are leak-checked in the test programs themselves.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) entries.emplace_back(*e);
    std::vector<std::string> changes{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                     "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0"};
    // Overrides are applied after the defaults, so an override of the same name, such as another
    // ASAN_OPTIONS, replaces the default just added.
    changes.insert(changes.end(), overrides.begin(), overrides.end());
    for (const std::string& change : changes) {
        // The name keeps its '=', so "HOME=/x" removes only entries starting with "HOME=" and not
        // those of a longer name such as "HOMEDIR=".
        const std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(entries, [&](const std::string& e) { return e.starts_with(name); });
        entries.push_back(change);
    }
    return entries;
}

}  // namespace

GameRun runGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                const GameStart& start) {
    std::vector<std::string> words{start.program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> entries = environmentWith(environment);
    const std::vector<char*> envp = pointersTo(entries);
    // Named by the test process's id, so one run's log is reused by the next run in the same
    // process, which truncates it.
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("nonograms-output-" + std::to_string(::getpid()) + ".txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder change is made in the child only; the test process keeps its own current folder.
    if (!start.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, start.folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The open comes first so that stderr is duplicated from the log, and both streams share one
    // file in the order they were written.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, words[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    GameRun run;
    // A program that could not start gives status -1 and empty output.
    if (spawned != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal also reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    run.output = text.str();
    std::filesystem::remove(log);
    return run;
}

unsigned Picture::rgb(int x, int y) const {
    // Rows are width pixels of 4 bytes each; for example (2, 1) in a 1024-wide picture starts at
    // (1 * 1024 + 2) * 4 = 4104. The size_t casts keep the product from overflowing int.
    const unsigned char* p =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2];
}

Picture loadPicture(const std::filesystem::path& path) {
    Picture p;
    int channels = 0;
    // Asking for 4 channels makes the bytes RGBA whatever the file holds; `channels` gets the
    // file's own count and is not used.
    stbi_uc* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    // A file that does not load leaves rgba empty.
    if (data == nullptr) return p;
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace gcTest
