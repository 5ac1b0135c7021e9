// Runs the built nonogram-check and nonogram-make as a content author would.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace {

// status stays -1 when the pipe cannot be opened or the program does not exit normally.
struct ToolRun {
    std::string output;
    int status = -1;
};

ToolRun run(const std::string& command) {
    ToolRun result;
    // Appending 2>&1 merges standard error into the captured output. For commands wrapped in
    // braces, the redirections inside the braces decide which stream reaches the pipe.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    // pclose returns a wait status, which WIFEXITED and WEXITSTATUS decode into the program's exit
    // code.
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

// The paths come from build-time macros: the built tools and the bench puzzle folder of the
// sources.
std::string tool(const char* name) { return std::string(KAD_BIN_DIR) + "/" + name; }
std::string puzzles() { return std::string(KAD_SOURCE_DIR) + "/bench/puzzles/"; }

// Returns what follows the first line that starts with "expect ". rfind with position 0 only tests
// for the prefix. The result is empty when there is no such line or the file cannot be read.
std::string expectLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("expect ", 0) == 0) return line.substr(7);
    }
    return {};
}

// Overwrites any earlier file of the same name in the temporary directory, so tests may reuse
// names.
std::filesystem::path scratch(const std::string& name, const std::string& contents) {
    auto path = std::filesystem::temp_directory_path() / ("nonogram_tools_test_" + name);
    std::ofstream(path) << contents;
    return path;
}

// The number in ", difficulty N\n" right after `verdict` in `output`; 0 when there is none.
long difficultyAfter(const std::string& output, const std::string& verdict) {
    // For example, "x: unique, line-solvable, difficulty 42\n" with the verdict "unique,
    // line-solvable" gives 42.
    const std::string label = verdict + ", difficulty ";
    const std::size_t at = output.find(label);
    if (at == std::string::npos) return 0;
    const std::size_t digits = at + label.size();
    const std::size_t end = output.find_first_not_of("0123456789", digits);
    // Rejects a label with no digits after it, or digits that run to the end of the output or are
    // not followed straight by a newline.
    if (end == digits || end == std::string::npos || output[end] != '\n') return 0;
    return std::stol(output.substr(digits, end - digits));
}

}  // namespace

// The kinds stated with the public puzzles, from both of their file formats;
// every puzzle that needs search rates harder than every line-solvable one.
TEST(Tools, CheckAgreesWithThePublishedKinds) {
    // The starting extremes let the first value of each kind replace them.
    long hardestLineSolvable = 0;
    long easiestSearch = std::numeric_limits<long>::max();
    for (const char* name : {"a20_cat_line", "b34_knot_line", "c25_owl_search", "c25_forever_search"}) {
        const std::string expected = expectLine(puzzles() + name + ".txt");
        // Any expect value other than "unique-line" is judged as needing search.
        const bool lineSolvable = expected == "unique-line";
        const std::string verdict = lineSolvable ? "unique, line-solvable" : "unique, needs search";
        ASSERT_FALSE(expected.empty()) << name;
        // Both formats of each puzzle count toward the extremes, so the .txt and .non readings
        // must both keep the order.
        for (const char* extension : {".txt", ".non"}) {
            ToolRun check = run(tool("nonogram-check") + " " + puzzles() + name + extension);
            EXPECT_EQ(check.status, 0) << check.output;
            const long value = difficultyAfter(check.output, verdict);
            // A verdict or difficulty missing from the output yields 0 and stops the test here.
            ASSERT_GT(value, 0) << check.output;
            if (lineSolvable) hardestLineSolvable = std::max(hardestLineSolvable, value);
            if (!lineSolvable) easiestSearch = std::min(easiestSearch, value);
        }
    }
    // The order is strict: a tie between the kinds fails.
    EXPECT_LT(hardestLineSolvable, easiestSearch);
}

TEST(Tools, CheckFailsWhenAnyFileIsNotUnique) {
    // A .non file gives width, height, then the rows and columns clues, one line each. The plus is
    // unique, and the two-cell diagonal has two solutions.
    auto unique = scratch("plus.non", "width 3\nheight 3\nrows\n1\n3\n1\ncolumns\n1\n3\n1\n");
    auto multiple = scratch("diag.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
    auto broken = scratch("broken.xml", "<level><settings/></level>");
    // One run covers a unique puzzle, an ambiguous one, a level without elements and a missing
    // path, so check must keep going past each failure and report all of them.
    ToolRun check = run(tool("nonogram-check") + " " + unique.string() + " " + multiple.string() + " " +
                        broken.string() + " /nonexistent.non");
    // Exit status 1 means at least one file was not unique or could not be read.
    EXPECT_EQ(check.status, 1);
    // The difficulty follows the verdict, whose text scripts read as it stands.
    EXPECT_GT(difficultyAfter(check.output, "plus.non: 3x3, 6 clues, unique, line-solvable"), 0) << check.output;
    EXPECT_NE(check.output.find("diag.non: 2x2, 4 clues, multiple solutions: cells (col 0, row 0) and "
                                "(col 1, row 0) differ\n"),
              std::string::npos);
    EXPECT_NE(check.output.find("broken.xml: invalid: no \"gElements\" element\n"), std::string::npos);
    EXPECT_NE(check.output.find("/nonexistent.non: invalid: cannot read the file\n"), std::string::npos);
    // With no file argument the status is 2, which tells misuse apart from a failed check.
    EXPECT_EQ(run(tool("nonogram-check")).status, 2);
}

TEST(Tools, MakeWritesALevelThatCheckAccepts) {
    // The heart has 6 row clues (two runs in the top row, one in each of the others) and 5 column
    // clues, one each: 11 clues, as the check at the end expects.
    auto picture = scratch("heart.txt", ".#.#.\n#####\n#####\n.###.\n..#..\n");
    auto level = std::filesystem::temp_directory_path() / "nonogram_tools_test_heart.xml";
    ToolRun make = run(tool("nonogram-make") + " --bonuses 3 --output " + level.string() + " " + picture.string());
    ASSERT_EQ(make.status, 0) << make.output;
    EXPECT_NE(make.output.find("unique"), std::string::npos) << make.output;
    ToolRun check = run(tool("nonogram-check") + " " + level.string());
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find("5x5, 11 clues, unique"), std::string::npos) << check.output;

    // A character other than '#' or '.' makes make refuse the picture with status 1.
    auto bad = scratch("bad.txt", "#?\n");
    ToolRun refused = run(tool("nonogram-make") + " " + bad.string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("'?' is neither '#' nor '.'"), std::string::npos) << refused.output;
}

// --help answers on standard output; misuse names its reason on standard
// error with status 2, distinct from nonogram-check's 1 for a puzzle that is
// not unique.
TEST(Tools, HelpAndMisuse) {
    for (const char* name : {"nonogram-check", "nonogram-make"}) {
        // Standard error is dropped inside the braces, so only standard output is captured, and it
        // must begin with the usage line.
        ToolRun help = run("{ " + tool(name) + " --help 2>/dev/null; }");
        EXPECT_EQ(help.status, 0) << name;
        EXPECT_EQ(help.output.rfind("usage: " + std::string(name), 0), 0U) << help.output;
        const struct {
            const char* arguments;
            const char* reason;
        } misuses[] = {{"", "no "}, {" --frobnicate x", "unknown option --frobnicate"}, {" --time-limit", "needs"}};
        for (const auto& misuse : misuses) {
            // Only nonogram-check is tried with a bare --time-limit.
            if (std::string(name) == "nonogram-make" && std::string(misuse.arguments) == " --time-limit") continue;
            // Inside the braces, standard error goes to the pipe and standard output is discarded,
            // so only the error text is examined.
            ToolRun wrong = run("{ " + tool(name) + misuse.arguments + " 2>&1 >/dev/null; }");
            EXPECT_EQ(wrong.status, 2) << name << misuse.arguments;
            EXPECT_NE(wrong.output.find(misuse.reason), std::string::npos) << name << ": " << wrong.output;
        }
    }
    // --bonuses as the last argument has no value after it.
    ToolRun noValue = run("{ " + tool("nonogram-make") + " picture.txt --bonuses 2>&1 >/dev/null; }");
    EXPECT_EQ(noValue.status, 2);
    EXPECT_NE(noValue.output.find("--bonuses needs a value"), std::string::npos) << noValue.output;
}

// What a file holds decides how it is read, not its name.
TEST(Tools, CheckTellsPicturesCluesAndLevelsByTheirContents) {
    // The same heart is given under .txt and .non names, and the same clues under .txt and .xml,
    // so the extension must not decide the reader.
    const std::string heart = ".#.#.\n#####\n#####\n.###.\n..#..\n";
    const std::string clues = "width 3\nheight 3\nrows\n1\n3\n1\ncolumns\n1\n3\n1\n";
    const struct {
        const char* name;
        std::string contents;
        const char* verdict;
    } files[] = {
        {"picture.txt", heart, "5x5, 11 clues, unique"},
        {"picture.non", heart, "5x5, 11 clues, unique"},
        {"clues.txt", clues, "3x3, 6 clues, unique"},
        {"clues.xml", clues, "3x3, 6 clues, unique"},
        {"level.txt", "\n  <level><settings/></level>", "invalid: no \"gElements\" element"},
        {"blank.txt", "...\n...\n", "invalid: the picture has no picture cell"},
        {"ragged.txt", "##\n#\n", "invalid: line 2 has 1 cells, the first has 2"},
    };
    for (const auto& file : files) {
        ToolRun check = run(tool("nonogram-check") + " " + scratch(file.name, file.contents).string());
        EXPECT_NE(check.output.find(file.verdict), std::string::npos) << file.name << ": " << check.output;
    }
}

// The level replaces an existing file only once it is written whole: with
// writes past a few blocks refused (a full disk to the program), the old file stays.
TEST(Tools, MakeKeepsTheOldLevelWhenTheWriteFails) {
    // Ten rows of 20 cells, alternately full and empty, give a level too large for the file size
    // limit below.
    std::string rows;
    for (int row = 0; row < 10; ++row) rows += std::string(20, row % 2 == 0 ? '#' : '.') + "\n";
    auto picture = scratch("large.txt", rows);
    auto folder = std::filesystem::temp_directory_path() / "nonogram_tools_test_write";
    // A fresh folder lets the count at the end see only level.xml.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const auto level = folder / "level.xml";
    std::ofstream(level) << "old level";
    // ulimit -f 1 caps the size of files the shell's children may write. Ignoring SIGXFSZ turns an
    // oversized write into a failed write instead of ending the program, so make can report it and
    // exit with 1.
    ToolRun make = run("sh -c \"trap '' XFSZ; ulimit -f 1; " + tool("nonogram-make") + " --output " + level.string() +
                       " " + picture.string() + "\"");
    EXPECT_EQ(make.status, 1) << make.output;
    EXPECT_NE(make.output.find("nonogram-make: cannot write " + level.string()), std::string::npos) << make.output;
    std::ifstream in(level);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "old level");
    // Counts the entries left in the folder: exactly one, the untouched level.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
    std::filesystem::remove_all(folder);
}
