// Runs the built kadres tool the way a content author would.
#include "ResourceFixture.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <random>

using namespace KAD::test;

// posix_spawn takes the environment explicitly, and passing environ gives the tool the test's own.
extern char** environ;

namespace {

struct ToolRun {
    // status stays -1 when the tool could not be started.
    int status = -1;
    std::string out;
    std::string err;
    long peakKiB = 0;  // the tool's largest resident memory
};

// Runs the tool from KAD_BIN_DIR in temp's folder, writes its stdout and stderr to files there,
// and waits for it to end. args is taken by value because argv holds pointers into its strings,
// and those strings must outlive the spawn.
ToolRun kadres(const TempFolder& temp, std::vector<std::string> args) {
    std::string tool = std::string(KAD_BIN_DIR) + "/kadres";
    args.insert(args.begin(), tool);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string outPath = temp.path() + "stdout", errPath = temp.path() + "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added, so the output files are opened before the
    // child changes to temp's folder; each run truncates the previous output.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, temp.path().c_str());
    pid_t pid = 0;
    ToolRun run;
    // If spawning fails, nothing is waited on and status stays -1.
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int wstatus = 0;
        rusage usage{};
        wait4(pid, &wstatus, 0, &usage);
        // On Linux, ru_maxrss is in kilobytes.
        run.peakKiB = usage.ru_maxrss;
        // A death by signal is mapped to 128 plus its number, as shells report it, so it can never
        // equal the 0, 1 or 2 the tests expect.
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    return run;
}

bool oneLine(const std::string& text) {
    // True only for text with exactly one newline, at its end; "" and a message split over several
    // lines both fail.
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

std::string binarySample() {
    std::mt19937 random(11);
    std::string bytes(30000, '\0');
    // The fixed seed makes the sample the same on every run. Every fifth byte (indexes 0, 5, 10
    // and so on) is zero, and the rest take the low byte of the generator's output.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = i % 5 ? static_cast<char>(random()) : '\0';
    return bytes;
}

}  // namespace

TEST(Kadres, PackThenCatGivesBackTheOriginal) {
    TempFolder temp;
    const std::string original = binarySample();
    writeFile(temp.path() + "in.bin", original);
    writeFile(temp.path() + "Resources/root.txt", "x");
    writeFile(temp.path() + "Resources/data/other.txt", "y");
    // Paths are relative to temp's folder, where the tool runs.
    ToolRun pack = kadres(temp, {"pack", "in.bin", "Resources/data/level.bin"});
    ASSERT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(readFile(temp.path() + "Resources/data/level.bin").substr(0, 6), "kadlzo");

    // "data level.bin" is a reference: the mount path, a space, then the name inside it.
    ToolRun cat = kadres(temp, {"cat", "--mount", "data", "data level.bin"});
    ASSERT_EQ(cat.status, 0) << cat.err;
    EXPECT_EQ(cat.out, original);

    ToolRun unpack = kadres(temp, {"unpack", "Resources/data/level.bin", "back.bin"});
    ASSERT_EQ(unpack.status, 0) << unpack.err;
    EXPECT_EQ(readFile(temp.path() + "back.bin"), original);

    ToolRun list = kadres(temp, {"list", "--root", temp.path() + "Resources", "--mount", "data"});
    // The listing gives root files first, by bare name, then each mounted entry as its reference.
    EXPECT_EQ(list.out, "root.txt\ndata level.bin\ndata other.txt\n");
}

TEST(Kadres, CatOfAnEncryptedEntry) {
    TempFolder temp;
    writeZip(temp.path() + "Resources/data/locked.zip", {{"level.xml", "<level/>", "Pass:word"}});
    // The mount value is the archive path, a colon and the password, and the password may itself
    // contain a colon.
    ToolRun right = kadres(temp, {"cat", "--mount", "data/locked.zip:Pass:word", "data/locked.zip level.xml"});
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_EQ(right.out, "<level/>");

    ToolRun wrong = kadres(temp, {"cat", "--mount", "data/locked.zip:Guess1", "level.xml"});
    // The failure must be a single line and must not show the password given on the command line.
    EXPECT_NE(wrong.status, 0);
    EXPECT_TRUE(oneLine(wrong.err)) << wrong.err;
    EXPECT_EQ(wrong.err.find("Guess1"), std::string::npos) << "a password was printed";
    EXPECT_EQ(wrong.out, "");
}

TEST(Kadres, BadInputGivesOneLineAndAFailingStatus) {
    TempFolder temp;
    writeFile(temp.path() + "in.txt", std::string(5000, 'q'));
    writeFile(temp.path() + "Resources/data/x.txt", "x");
    ASSERT_EQ(kadres(temp, {"pack", "in.txt", "Resources/full.bin"}).status, 0);
    std::string full = readFile(temp.path() + "Resources/full.bin");
    // cut.bin is the valid container short by three bytes, and stub.bin is only its first eight
    // bytes.
    writeFile(temp.path() + "Resources/cut.bin", full.substr(0, full.size() - 3));
    writeFile(temp.path() + "Resources/stub.bin", full.substr(0, 8));
    writeFile(temp.path() + "Resources/plain.txt", "plain");

    // Each case is a runtime failure reported with status 1: damaged or missing input, a missing
    // output folder, an unknown reference or mount, a root that is missing or is a file, and a
    // language with no strings.
    const std::vector<std::vector<std::string>> cases = {
        {"cat", "cut.bin"},
        {"cat", "stub.bin"},
        {"unpack", "Resources/cut.bin", "out.bin"},
        {"unpack", "Resources/plain.txt", "out.bin"},
        {"unpack", "missing.bin", "out.bin"},
        {"pack", "missing.txt", "out.bin"},
        {"pack", "in.txt", "no/such/folder/out.bin"},
        {"cat", "no-such-reference"},
        {"cat", "--mount", "nowhere", "x.txt"},
        {"cat", "--root", "NoRoot", "x.txt"},
        {"list", "--root", "Resources/plain.txt"},
        {"string", "--lang", "en", "menu.title"},
    };
    for (const std::vector<std::string>& args : cases) {
        ToolRun run = kadres(temp, args);
        EXPECT_EQ(run.status, 1) << args[0] << " " << args[1];
        EXPECT_TRUE(oneLine(run.err)) << run.err;
    }
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"frob"}, {"cat"}, {"cat", "--root"}}) {
        EXPECT_EQ(kadres(temp, args).status, 2);
    }
}

TEST(Kadres, HelpGoesToStdoutAndMisuseExplainsItselfOnStderr) {
    TempFolder temp;
    // --help is honoured after a command and after other options, and always prints the usage,
    // starting with the cat form, to stdout.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"cat", "--help"}, {"list", "--root", "Elsewhere", "--help"}}) {
        ToolRun run = kadres(temp, args);
        EXPECT_EQ(run.status, 0) << args.back();
        EXPECT_TRUE(run.out.starts_with("usage: kadres cat")) << run.out;
        EXPECT_EQ(run.err, "");
    }
    // After "--" it is a reference like any other.
    EXPECT_EQ(kadres(temp, {"cat", "--", "--help"}).status, 1);

    const struct {
        std::vector<std::string> args;
        const char* reason;
    } misuses[] = {
        {{}, "no command given"},
        {{"frob"}, "unknown command 'frob'"},
        {{"cat", "--root"}, "option --root needs a value"},
        {{"cat", "--bogus", "x", "y"}, "unknown option --bogus"},
    };
    for (const auto& m : misuses) {
        ToolRun run = kadres(temp, m.args);
        EXPECT_EQ(run.status, 2) << m.reason;
        // The reason comes first on stderr, prefixed with "kadres: ", and is followed by the usage
        // text.
        EXPECT_TRUE(run.err.starts_with(std::string("kadres: ") + m.reason + "\n")) << run.err;
        EXPECT_NE(run.err.find("usage: kadres"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << m.reason;
    }
}

// A container's header may claim up to 2 GiB over a payload of a few bytes;
// unpack refuses it before allocating, so its memory stays that of any run.
TEST(Kadres, UnpackRefusesImpossibleSizesWithoutTakingTheMemory) {
    TempFolder temp;
    // Builds the "kadlzo" magic, then the claimed size as four bytes lowest first, then the given
    // number of 0x11 payload bytes.
    auto claiming = [](std::uint32_t size, std::size_t payload) {
        std::string bytes = "kadlzo";
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(size >> (8 * i));
        return bytes + std::string(payload, '\x11');
    };
    // The claims are 0x7FFFFFFF with no payload, 200 MiB over 16 bytes, and 0xFFFFFFF0, which is
    // negative as a signed 32-bit value.
    writeFile(temp.path() + "two-gib.bin", claiming(0x7FFFFFFFu, 0));
    writeFile(temp.path() + "few-bytes.bin", claiming(200u << 20, 16));
    writeFile(temp.path() + "negative.bin", claiming(0xFFFFFFF0u, 16));
    // A run that fails on a missing input sets the memory baseline.
    ToolRun baseline = kadres(temp, {"unpack", "missing.bin", "out.bin"});
    for (const char* in : {"two-gib.bin", "few-bytes.bin", "negative.bin"}) {
        ToolRun run = kadres(temp, {"unpack", in, "out.bin"});
        EXPECT_EQ(run.status, 1) << in;
        EXPECT_TRUE(oneLine(run.err) && run.err.find("impossible size") != std::string::npos) << run.err;
        // The allowed margin is 64 MiB (64 × 1024 KiB), below the 200 MiB that the smallest claim
        // asks for.
        EXPECT_LT(run.peakKiB, baseline.peakKiB + 64 * 1024) << in;
    }
}

TEST(Kadres, StringShowsTheGamesText) {
    TempFolder temp;
    const std::string table =
        "<Workbook><Worksheet><Table><Row><Cell><Data>menu.title</Data></Cell><Cell><Data>Nonogramme</Data></Cell>"
        "</Row></Table></Worksheet></Workbook>";
    // The string table is a password-protected entry in the archive at data/de, which has no
    // extension; each Row pairs a key cell with its text cell.
    writeZip(temp.path() + "Resources/data/de", {{"strings.xml", table, "Lang1"}});
    ToolRun found = kadres(temp, {"string", "--lang", "de", "--password", "Lang1", "menu.title"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, "Nonogramme\n");
    ToolRun unknown = kadres(temp, {"string", "--lang", "de", "--password", "Lang1", "menu.other"});
    // An unknown key is printed back as it is; only the output is checked, not the status.
    EXPECT_EQ(unknown.out, "menu.other\n");
    ToolRun wrong = kadres(temp, {"string", "--lang", "de", "--password", "nope", "menu.title"});
    // A wrong password fails with status 1 instead of printing the key.
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(oneLine(wrong.err));
}
