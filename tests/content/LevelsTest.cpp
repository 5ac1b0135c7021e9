// The levels the build made from text pictures: each demo level is a level
// the game can load and a puzzle with exactly one solution; each level of the
// packs, found through the game's pack loader, has one solution that line
// reasoning alone reaches, and a shown name in both languages.

#include "BuiltResources.h"

#include "game/progression/KCPackList.h"
#include "game/puzzle/gcFieldLayout.h"
#include "game/puzzle/gcLevelFile.h"
#include "game/puzzle/gcPuzzleCheck.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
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

// The judgement of the puzzle in a level file the build made. The level
// points into document, so both belong to the caller.
gcPuzzleCheck checkOf(const std::string& path, pugi::xml_document& document, gcLevelFile& level) {
    const std::string error = gcLevelFile::parse(readFile(path), document, level);
    if (!error.empty()) {
        gcPuzzleCheck unreadable;
        unreadable.summary = "unreadable: " + error;
        return unreadable;
    }
    return gcPuzzleCheck::ofPuzzle(gcNonogram::fromPicture(level.picture()), std::chrono::seconds(20));
}

// names.txt of a pack: "pack: English | Russian" and "lvlNN English | Russian",
// keyed by the first word ("pack:" or the level's file name).
std::map<std::string, std::string> shownNames(const fs::path& file) {
    std::map<std::string, std::string> names;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos) names[line.substr(0, space)] = line.substr(space + 1);
    }
    return names;
}

// Both halves of "English | Russian" hold text.
bool twoNames(const std::string& text) {
    const std::size_t bar = text.find(" | ");
    return bar != std::string::npos && bar > 0 && bar + 3 < text.size();
}

using DemoLevels = BuiltResources;
using PackLevels = BuiltResources;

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
        const gcPuzzleCheck check = checkOf(path, document, level);
        ASSERT_TRUE(check.unique) << check.summary;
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

// Every pack and tutorial folder as the game finds it: one level item per
// picture (a page layout with too few items would hide a level, too many
// would show an empty one), each level line-solvable, each named.
TEST_F(PackLevels, EveryLevelOfEveryPackIsLineSolvableAndNamed) {
    KCPackList packs;
    std::string error;
    ASSERT_TRUE(packs.loadPacks(cache, "pack.xml", "", nullptr, error)) << error;
    EXPECT_FALSE(packs.group(KCPack::TUTORIAL).empty());
    for (const KCPack::Group group : {KCPack::REGULAR, KCPack::TUTORIAL}) {
        for (const auto& pack : packs.group(group)) {
            const std::string packName = pack->property(gcPackKey::NAME).asString;
            SCOPED_TRACE(packName);
            const fs::path source = fs::path(KAD_SOURCE_DIR) / "content/progression/packs" / packName;
            std::set<std::string> pictures = namesIn(source, ".txt");
            pictures.erase("names");
            EXPECT_EQ(pack->levels.size(), pictures.size());
            const std::map<std::string, std::string> names = shownNames(source / "names.txt");
            EXPECT_TRUE(names.contains("pack:") && twoNames(names.at("pack:")));
            for (const auto& level : pack->levels) {
                const std::string levelName = level->property(gcLevelKey::NAME).asString;
                SCOPED_TRACE(levelName);
                const std::string path = fileOf(level->property(gcLevelKey::PATH).asString);
                ASSERT_FALSE(path.empty());
                pugi::xml_document document;
                gcLevelFile file;
                const gcPuzzleCheck check = checkOf(path, document, file);
                EXPECT_NE(check.summary.find(", unique, line-solvable"), std::string::npos) << check.summary;
                const std::string base = levelName.substr(levelName.find('.') + 1);
                EXPECT_TRUE(names.contains(base) && twoNames(names.at(base)));
            }
        }
    }
    packs.unloadPacks(cache);
}
