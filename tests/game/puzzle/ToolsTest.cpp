// Runs the built nonogram-check and nonogram-make as a content author would.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct ToolRun {
    std::string output;
    int status = -1;
};

ToolRun run(const std::string& command) {
    ToolRun result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string tool(const char* name) { return std::string(KAD_BIN_DIR) + "/" + name; }
std::string puzzles() { return std::string(KAD_SOURCE_DIR) + "/bench/puzzles/"; }

std::string expectLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("expect ", 0) == 0) return line.substr(7);
    }
    return {};
}

std::filesystem::path scratch(const std::string& name, const std::string& contents) {
    auto path = std::filesystem::temp_directory_path() / ("nonogram_tools_test_" + name);
    std::ofstream(path) << contents;
    return path;
}

}  // namespace

// The kinds stated with the public puzzles, from both of their file formats.
TEST(Tools, CheckAgreesWithThePublishedKinds) {
    for (const char* name : {"a20_cat_line", "b34_knot_line", "c25_owl_search", "c25_forever_search"}) {
        const std::string expected = expectLine(puzzles() + name + ".txt");
        const std::string verdict = expected == "unique-line" ? "unique, line-solvable" : "unique, needs search";
        ASSERT_FALSE(expected.empty()) << name;
        for (const char* extension : {".txt", ".non"}) {
            ToolRun check = run(tool("nonogram-check") + " " + puzzles() + name + extension);
            EXPECT_EQ(check.status, 0) << check.output;
            EXPECT_NE(check.output.find(verdict), std::string::npos) << check.output;
        }
    }
}

TEST(Tools, CheckFailsWhenAnyFileIsNotUnique) {
    auto unique = scratch("plus.non", "width 3\nheight 3\nrows\n1\n3\n1\ncolumns\n1\n3\n1\n");
    auto multiple = scratch("diag.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
    auto broken = scratch("broken.xml", "<level><settings/></level>");
    ToolRun check = run(tool("nonogram-check") + " " + unique.string() + " " + multiple.string() + " " +
                        broken.string() + " /nonexistent.non");
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.output.find("plus.non: 3x3, 6 clues, unique, line-solvable\n"), std::string::npos);
    EXPECT_NE(check.output.find("diag.non: 2x2, 4 clues, multiple solutions: cells (col 0, row 0) and "
                                "(col 1, row 0) differ\n"),
              std::string::npos);
    EXPECT_NE(check.output.find("broken.xml: invalid: no \"gElements\" element\n"), std::string::npos);
    EXPECT_NE(check.output.find("/nonexistent.non: invalid: cannot read the file\n"), std::string::npos);
    EXPECT_EQ(run(tool("nonogram-check")).status, 2);
}

TEST(Tools, MakeWritesALevelThatCheckAccepts) {
    auto picture = scratch("heart.txt", ".#.#.\n#####\n#####\n.###.\n..#..\n");
    auto level = std::filesystem::temp_directory_path() / "nonogram_tools_test_heart.xml";
    ToolRun make = run(tool("nonogram-make") + " --bonuses 3 --output " + level.string() + " " + picture.string());
    ASSERT_EQ(make.status, 0) << make.output;
    EXPECT_NE(make.output.find("unique"), std::string::npos) << make.output;
    ToolRun check = run(tool("nonogram-check") + " " + level.string());
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find("5x5, 11 clues, unique"), std::string::npos) << check.output;

    auto bad = scratch("bad.txt", "#?\n");
    ToolRun refused = run(tool("nonogram-make") + " " + bad.string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("'?' is neither '#' nor '.'"), std::string::npos) << refused.output;
}
