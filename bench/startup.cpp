// The game's start: the loader thread's share of the data load, in
// process; and the built game from its start to the title with the splash
// cards left out of its loading screen (a copy of the data without them),
// with the memory it holds then.
#include "engine/frame/KEngineGlobals.h"
#include "engine/resources/KCResourceCache.h"
#include "game/app/gcApplicationContext.h"
#include "game/app/gcGameLoad.h"
#include "game/app/gcSettings.h"
#include "game/gameplay/gcGameplay.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The process environment, which runToTitle copies into the spawned game's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace nonograms;

// The folder holding the built program and its Resources folder, set at build time.
const fs::path BUILT = KAD_BIN_DIR;

// Named from the tag and this process's id, for example "bench-startup-user-4242" under the system
// temp folder. create_directories leaves an existing folder as it is.
fs::path tempFolder(const char* tag) {
    const fs::path folder = fs::temp_directory_path() / (std::string(tag) + "-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

void BM_GameDataLoad(benchmark::State& state) {
    const fs::path user = tempFolder("bench-startup-user");
    for (auto _ : state) {
        // The cache, settings, context and game are all built with timing paused, so only loadData
        // is measured.
        state.PauseTiming();
        KAD::KCResourceCache cache(BUILT.string() + "/Resources/", nullptr, nullptr);
        // Installed as the global cache before anything loads, and cleared at the end of the pass
        // only after everything that used it is gone.
        KAD::setResourceCache(&cache);
        auto settings = std::make_unique<gcSettings>();
        gcSettingsEnvironment environment;
        environment.userDataRoot = user.string();
        environment.readLocale = false;
        // A failed settings load marks the benchmark skipped, but the pass still runs to its end.
        if (!settings->load(cache, environment).ok()) state.SkipWithError("build the game's data first");
        auto context = std::make_unique<gcApplicationContext>();
        context->game = std::make_unique<gcGame>(
            gcGameServices{*settings, context->windows, context->sounds, context->events, context->fonts},
            std::make_unique<gcGameplay>());
        gcGameLoad load(*settings, *context);
        state.ResumeTiming();
        // Any result other than 1 skips the benchmark, reporting the reference the load failed on.
        if (load.loadData([] { return false; }) != 1) state.SkipWithError(load.failedReference().c_str());
        state.PauseTiming();
        // The context goes before the settings because the game was given *settings through
        // gcGameServices.
        context.reset();
        settings.reset();
        KAD::setResourceCache(nullptr);
        state.ResumeTiming();
    }
    fs::remove_all(user);
}
BENCHMARK(BM_GameDataLoad)->Unit(benchmark::kMillisecond);

// A copy of the built program and data whose loading screen has no splash
// cards, so the title follows the data load and the fade at once.
fs::path gameWithoutSplashes() {
    const fs::path folder = tempFolder("bench-startup-game");
    // Overwrites any copy left earlier under the same folder name.
    fs::copy_file(BUILT / "nonograms", folder / "nonograms", fs::copy_options::overwrite_existing);
    // The old Resources folder is deleted first, so a recursive copy cannot merge stale files into
    // the new one.
    fs::remove_all(folder / "Resources");
    fs::copy(BUILT / "Resources", folder / "Resources", fs::copy_options::recursive);
    // Only the loading screen of the copy is edited. The built data stays as it is.
    const fs::path screen = folder / "Resources/data/share/main/other/screen_loading.xml";
    pugi::xml_document document;
    document.load_file(screen.c_str());
    // Removes every child of the splashes element under the document's root element, one at a
    // time, until none is left.
    pugi::xml_node splashes = document.first_child().child("splashes");
    while (splashes.first_child()) splashes.remove_child(splashes.first_child());
    document.save_file(screen.c_str());
    return folder;
}

// Reads VmHWM, the peak resident memory in kilobytes, from the process's status file. std::stol
// skips the spaces after the label and stops at " kB", so "VmHWM:   123456 kB" gives 123456.
// Returns -1 when the line is not found.
long peakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return -1;
}

// A field left at -1 means that point was never reached.
struct TitleRun {
    double toTitle = -1;  // seconds to the title's opening
    double shown = -1;    // seconds until it is fully shown
    long peakKb = -1;     // the most memory held, measured when it is shown
};

TitleRun runToTitle(const fs::path& game) {
    const fs::path user = game / "user";
    std::vector<std::string> words{(game / "nonograms").string(), "-trace", "-frames", "3000"};
    // The three fixed entries replace any entries of the same names in this process's environment,
    // which the loop below leaves out, so each variable appears once.
    std::vector<std::string> entries{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                     "XDG_DATA_HOME=" + user.string()};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("ALSOFT_DRIVERS=") &&
            !entry.starts_with("XDG_DATA_HOME="))
            entries.push_back(entry);
    }
    // These pointers point into words and entries, which must stay alive until posix_spawn
    // returns.
    std::vector<char*> argv, envp;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    for (std::string& e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The child's standard output becomes the write end of this pipe, and the child closes the
    // read end.
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Taken before the spawn, so both times include the process start.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    TitleRun run;
    if (spawned != 0) return run;
    FILE* lines = ::fdopen(out[0], "r");
    char buffer[512];
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    // A line longer than the buffer arrives in pieces, and only exact whole lines match below.
    while (std::fgets(buffer, sizeof buffer, lines) != nullptr) {
        const std::string line = buffer;
        if (line == "scene: title\n") run.toTitle = seconds();
        if (line == "window shown: Title\n") {
            run.shown = seconds();
            // Read before the kill, while the process and its status file still exist.
            run.peakKb = peakKilobytes(pid);
            ::kill(pid, SIGTERM);
            break;
        }
    }
    std::fclose(lines);
    int status = 0;
    ::waitpid(pid, &status, 0);
    fs::remove_all(user);
    return run;
}

void BM_StartToTitle(benchmark::State& state) {
    const fs::path game = gameWithoutSplashes();
    TitleRun last;
    for (auto _ : state) {
        // Each pass starts a fresh child from the same prepared copy.
        last = runToTitle(game);
        if (last.shown < 0) state.SkipWithError("the title was never shown");
        // With manual timing, the time reported for a pass is the time to the title scene, not the
        // loop's own wall time.
        state.SetIterationTime(last.toTitle);
    }
    // The counters come from the last pass only.
    state.counters["shown_s"] = last.shown;
    state.counters["peak_MB"] = static_cast<double>(last.peakKb) / 1024.0;
    fs::remove_all(game);
}
// Five fixed passes, each timed by SetIterationTime.
BENCHMARK(BM_StartToTitle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
