/*
 * These are the helpers for gameplay tests that drive a real scene over generated levels. Each
 * picture becomes a level file in a pack, next to a one-level tutorial pack, under a temp root
 * that links the built data folder. writePacks must run first: it builds the resource cache,
 * fonts, the game access with its confirm dialogs, the progression and the shared scene. After
 * that, play loads a level and run advances frames. The input helpers step once and then hand the
 * event to the scene. The destructor undoes this in reverse and copes with a test that never wrote
 * packs.
 */
#include "GameplayFixture.h"

#include "engine/windows/KCWindowRegistry.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/gameplay/gcWindow_GameFinish.h"

#include <filesystem>

namespace nonograms::playtest {

namespace {

using namespace KAD;

// Shared by every generated pack: unlocked, with a zero price and pass condition, and a background
// taken from the linked data folder.
constexpr const char* PACK =
    "<item size='240 160'><property><param key='condition_to_pass' value='0'/>"
    "<param key='is_lock' value='false'/><param key='price' value='0'/>"
    "<param key='background' value='data/share/image/backgrounds bg_pack01.png'/></property></item>";

// A level file of the picture: 40-pixel cells centred on the screen.
std::string levelXml(const Picture& picture, unsigned bonuses) {
    // The first row sets the column count, so a picture needs at least one row, and all rows
    // should be the same length.
    const std::size_t cols = picture[0].size();
    std::string xml = "<level><settings elSize='40 40' grid='" + std::to_string(cols) + " " +
                      std::to_string(picture.size()) + "' block='5 5' shiftBlock='-2 -2' position='560 420' bonuses='" +
                      std::to_string(bonuses) +
                      "'><block TEXTURE='data/share/gameplay block.png'/>"
                      "<selection_yes TEXTURE='data/share/gameplay selection_yes.png'/>"
                      "<selection_no TEXTURE='data/share/gameplay selection_no.png'/></settings><gElements>";
    // Cells go row by row: '#' gives type 100 and any other character gives 101, so the row "#."
    // adds 100 then 101.
    for (const std::string& row : picture)
        for (const char c : row) xml += c == '#' ? "<e type='100'/>" : "<e type='101'/>";
    return xml + "</gElements></level>";
}

void writePack(const nonograms::test::TempFolder& root, const std::string& name, const std::vector<Picture>& levels,
               unsigned bonuses) {
    std::string pages = "<pages cols='5' rows='3'>";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Numbers are two digits: i=0 gives "01", i=8 gives "09" and i=9 gives "10".
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        root.write(name + "/lvl" + number + ".xml", levelXml(levels[i], bonuses));
        pages += "<item size='96 96'/>";
    }
    root.write(name + "/main/pack.xml", PACK);
    root.write(name + "/main/pages.xml", pages + "</pages>");
}

// A yes/no question: answers are given through onCommand in the tests.
std::string confirmXml(const char* name) {
    // Modal, with an empty GUI, because the tests answer through onCommand and never click.
    return std::string("<window _name='") + name +
           "' _type='G_WINDOW_CONFIRM' _typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL' _modal='1'><GUI/></window>";
}

}  // namespace

PlayGame::PlayGame(const std::string& saveFolder, const KCFontRegistry& fonts)
    : StubGameAccess({saveFolder, true, false, true}, nullptr, &fonts) {
    addSoundGroups();
    // The edition turns on hearts and sets the tutorial postfix. The prototype gives new profiles
    // 5 hearts that refill every 600 s.
    editionSettings.setBool("heart", true);
    editionSettings.setString("tutorial_postfix", "_pc");
    gcPlayer& prototype = progression().prototype();
    prototype.items = {{"life", 5}, {"error", 3}};
    prototype.health.count = 5;
    prototype.health.refillPeriod = 600;
}

void PlayGame::returnToMenus() {
    ++menuReturns;
    // scene stays null until writePacks attaches it, so an early return only counts.
    if (scene != nullptr) scene->receiveMessage({"close"});
}

GameplayTest::GameplayTest() {
    // Links the built data so that "data/share/..." paths resolve under the temp root. Only these
    // two window types are registered.
    std::filesystem::create_directory_symlink(KAD_BIN_DIR "/Resources/data", root.path("data"));
    KCWindowRegistry::add("G_WINDOW_CONFIRM", &constructWindow<KCWindow_Confirm>);
    KCWindowRegistry::add("TWindow_GameFinish", &constructWindow<gcWindow_GameFinish>);
}

GameplayTest::~GameplayTest() {
    // The scene goes first, then the game's windows while the game access is still set. The access
    // is cleared before the game is destroyed, and the cache is collected before it is unset.
    scene.reset();
    if (game) game->windows.clear();
    setGameAccess(nullptr);
    game.reset();
    fonts.clear();
    if (cache) {
        cache->collect();
        setResourceCache(nullptr);
    }
}

void GameplayTest::writePacks(const std::vector<Picture>& levels, unsigned bonuses) {
    writePack(root, "pack01", levels, bonuses);
    // The tutorial pack gets only the first picture, with no bonuses.
    writePack(root, "tutorial01", {levels.front()}, 0);
    // The cache is made only after the files are written, and it is set globally before fonts and
    // the game load through it.
    cache = std::make_unique<KCResourceCache>(root.folder(), &device, nullptr);
    setResourceCache(cache.get());
    for (const char* repository : {"data/share/font", "data/share/boot", "data/share/gameplay", "data/share/main/other",
                                   "data/share/image/backgrounds"})
        cache->mount(repository);
    fonts.load("data/share/font fonts.xml");
    game = std::make_unique<PlayGame>(user.folder(), fonts);
    pugi::xml_document* files = cache->acquireXml("data/share/main/other gameplay.xml");
    ASSERT_NE(files, nullptr);
    game->files.load(files->first_child());
    cache->release(files);
    // The three dialogs the scene opens by name are made as confirms in the game's window manager.
    for (const char* name :
         {gcGameplay::SECOND_CHANCE_DIALOG, gcGameplay::RESTART_DIALOG, gcGameplay::NO_HEARTS_DIALOG}) {
        pugi::xml_document window;
        window.load_string(confirmXml(name).c_str());
        ASSERT_NE(game->windows.createWindow(window.first_child(), "inline"), nullptr);
    }
    std::string error;
    ASSERT_TRUE(game->progression().packs().loadPacks(*cache, "pack.xml", "", nullptr, error)) << error;
    game->progression().loadPlayers();
    ASSERT_NE(game->progression().current(), nullptr);
    scene = std::make_unique<gcGameplay>();
    game->scene = scene.get();
    // loadShared runs only after the scene is attached to the game.
    ASSERT_TRUE(scene->loadShared()) << scene->problem();
}

void GameplayTest::play(int number) {
    // The "lvl0" prefix limits play to levels 1 to 9.
    ASSERT_NE(game->progression().packs().selectLevel("pack01.lvl0" + std::to_string(number)), nullptr);
    ASSERT_TRUE(scene->loadLevel(level(number).property(gcLevelKey::PATH).asString)) << scene->problem();
    scene->prepare();
}

void GameplayTest::run(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        // Each frame sets the global delta, updates the scene and then the windows, and dispatches
        // queued events last, so events raised during the updates arrive within the same frame.
        gFrameDelta = seconds;
        scene->update();
        game->windows.update();
        game->events().dispatch();
    }
}

void GameplayTest::pointAt(int col, int row) {
    // Points at the screen centre of the cell, then tells the scene that the mouse moved.
    const glm::vec3 centre = scene->process().cellAt(col, row)->center();
    step();
    pointTo(static_cast<int>(centre.x), static_cast<int>(centre.y));
    scene->mouseMove();
}

void GameplayTest::press(int code) {
    step();
    pressKey(input, code);
    scene->keyDown(code);
}

void GameplayTest::release(int code) {
    step();
    releaseKey(input, code);
    scene->keyUp(code);
}

void GameplayTest::move(int col, int row, int toCol, int toRow, GEElement::Type tool) {
    gcProcess& process = scene->process();
    // The selection is begun, extended and applied with the same tool, and then 8 frames run so
    // that the result settles.
    process.beginSelectionAt(tool, col, row, false);
    process.extendSelectionTo(tool, toCol, toRow, false);
    process.applySelection(tool, false);
    run(8);
}

void GameplayTest::openPicture(int count) {
    std::vector<std::pair<int, int>> cells;
    // The cells are gathered before any move, so the loop works from a fixed list while the moves
    // open cells.
    for (const gcElement* cell : scene->process().cells(CELLS_FILLED)) {
        if (!cell->opened) cells.emplace_back(cell->col, cell->row);
    }
    for (const auto& [col, row] : cells) {
        // At most count cells are filled, so 0 fills none. A negative count never reaches zero, so
        // it fills every unopened filled cell.
        if (count-- == 0) break;
        move(col, row, col, row, GEElement::FILL);
    }
}

}  // namespace nonograms::playtest
