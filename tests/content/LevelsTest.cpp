// The demo levels the build made from content/levels/demo: each one is a
// level the game can load and a puzzle with exactly one solution.

#include "BuiltResources.h"

#include "game/puzzle/gcFieldLayout.h"
#include "game/puzzle/gcLevelFile.h"
#include "game/puzzle/gcPuzzleCheck.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace nonograms;

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& folder, const std::string& extension) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) names.insert(entry.path().stem().string());
    }
    return names;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using DemoLevels = BuiltResources;

}  // namespace

// Each picture of content/levels/demo as the level nonogram-make made of it.
TEST_F(DemoLevels, EachPictureLoadsAsALevelWithOneSolution) {
    const std::set<std::string> pictures = namesIn(fs::path(KAD_SOURCE_DIR) / "content/levels/demo", ".txt");
    EXPECT_FALSE(pictures.empty());
    for (const std::string& name : pictures) {
        SCOPED_TRACE(name);
        // A picture that nonogram-make refused leaves no level behind.
        const std::string path = fileOf("data/share/levels/demo " + name + ".xml");
        ASSERT_FALSE(path.empty());
        pugi::xml_document document;
        gcLevelFile level;
        ASSERT_EQ(gcLevelFile::parse(readFile(path), document, level), "");
        const gcPuzzleCheck check =
            gcPuzzleCheck::ofPuzzle(gcNonogram::fromPicture(level.picture()), std::chrono::seconds(20));
        EXPECT_TRUE(check.unique) << check.summary;
        gcFieldLayout field;
        field.assign(level);
        const std::pair<const char*, const KAD::G_SPRITE*> sprites[] = {{"block", &field.blockSprite},
                                                                        {"selection_yes", &field.selectionYesSprite},
                                                                        {"selection_no", &field.selectionNoSprite}};
        for (const auto& [what, sprite] : sprites) {
            EXPECT_FALSE(fileOf(sprite->textureName()).empty())
                << what << ": no file for \"" << sprite->textureName() << "\"";
        }
    }
}
