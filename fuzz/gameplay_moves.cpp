// The play scene's rules from untrusted bytes. A small level made from the
// bytes is read by the game's own level loader and played through the
// scene's input and rules: pointer and key drags with either tool, Escape in
// a drag, undo, hints, a hint refill, time, pause and resume, restarts and
// the answers to the end-of-level questions. After every step the counters
// must agree with the cells and with what came before: errors never below
// zero nor at the allowance while playing, money that only grows and never
// beyond what the picture pays, hints that add up and show on the button,
// a won level that stays won, and no move taken once the level is over.
//
// Bytes: width and height (1..12 each), a byte of level settings (error
// allowance 1..4, hints at the start 0..3, bonus cells 0..3), one bit per
// cell (set: a picture cell), then steps of three bytes.

#include "engine/core/KRandom.h"
#include "engine/core/gListener.h"
#include "engine/frame/KEngineGlobals.h"
#include "engine/frame/KTrace.h"
#include "engine/graphics/KCFontRegistry.h"
#include "engine/platform/KCRecordingDevice.h"
#include "engine/platform/KKeyStates.h"
#include "engine/resources/KCResourceCache.h"
#include "engine/windows/KCWindowManager.h"
#include "engine/windows/KCWindowRegistry.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcControl_ButtonHint.h"
#include "game/gameplay/gcGameplay.h"
#include "tests/game/StubGameAccess.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <unistd.h>

using namespace nonograms;

namespace {

namespace fs = std::filesystem;

// Resource names join the mounted repository and a file name with a single space, the same form
// the gameplay file table stores.
constexpr const char* REPOSITORY = "data/fz";
constexpr const char* LEVEL = "data/fz level.xml";

// The scene's shared files, as small as the loaders accept. Pictures name
// no file: the cache draws them with its default texture.
constexpr const char* FONT = R"(<font><common lineHeight="16" base="12" scaleW="64" scaleH="64"/><chars>
<char id="48" width="8" height="12" xadvance="9"/><char id="49" width="8" height="12" xadvance="9"/>
<char id="43" width="8" height="12" xadvance="9"/></chars></font>)";
// All four font names point at the same texture and glyph file, which defines only the glyphs for
// '0', '1' and '+'.
constexpr const char* FONTS = R"(<fonts>
<font name="title" texture="data/fz font.png" xml="data/fz font.xml"/>
<font name="body" texture="data/fz font.png" xml="data/fz font.xml"/>
<font name="clue" texture="data/fz font.png" xml="data/fz font.xml"/>
<font name="selected" texture="data/fz font.png" xml="data/fz font.xml"/></fonts>)";
constexpr const char* SETTINGS = R"(<settings sunime_one="1" sunime_bonus="10" max_hints="4"/>)";
// One animation body, four frames in a 4 by 1 grid at 30 frames a second that do not loop, is
// shared by every named effect animation.
constexpr const char* ANIMATION = R"(<FILE>data/fz a.png</FILE><HOT_SPOT>HS_MID</HOT_SPOT>
<ANIMATION grid="4 1" frames="4" fps="30" loop="false"/>)";
// The fragment starts with attributes and no tag name. It is spliced after "<particles_follow " or
// "<particles_finish ", so the opening tag closes inside it.
constexpr const char* PARTICLES = R"(texture="data/fz a.png" area="5" frequency="60" spreadAngle="6.28">
<lifetime>0.4</lifetime><velocity>0 10</velocity><startSize>8</startSize><endSize>2</endSize>
<startColor>FFFFFFFF</startColor><averColor>C0FFFFFF</averColor><endColor>00FFFFFF</endColor>)";
constexpr const char* NUMBERS = R"(<numbers>
<numbersLeft font="clue" font_color="FF34495E" font_cross="FFB0B8C4" interval="22" shift_first="14 0"
 center_lines="true"><FILE>data/fz a.png</FILE><HOT_SPOT>HS_MID</HOT_SPOT><SIZE>20 20</SIZE></numbersLeft>
<numbersUp font="clue" font_color="FF34495E" font_cross="FFB0B8C4" interval="18" shift_first="0 14"
 center_lines="true"><FILE>data/fz a.png</FILE><HOT_SPOT>HS_MID</HOT_SPOT><SIZE>20 20</SIZE></numbersUp>
</numbers>)";
// A one-frame picture element of the ambient file.
std::string picture(const char* tag, const char* inside = "") {
    // For example, picture("stick", "<SIZE>4 300</SIZE>") yields a stick element whose size
    // element sits between the hot spot and a one-frame animation.
    return std::string("<") + tag + "><FILE>data/fz a.png</FILE><HOT_SPOT>HS_MID</HOT_SPOT>" + inside +
           "<ANIMATION grid=\"1 1\" frames=\"1\" fps=\"1\"/></" + tag + ">";
}
constexpr const char* HINT_BUTTON = R"(<hint_button speed="480" delay="0.1" slide="120 0">
<hint fntName="body" fntColor="255 46 74 125" fntHotSpot="HS_MID"><FILE>data/fz a.png</FILE>
<HOT_SPOT>HS_MID</HOT_SPOT><POS>1006 98</POS><ANIMATION grid="1 1" frames="1" fps="1"/></hint>
<button_sprite><FILE>data/fz a.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT><POS>952 92</POS></button_sprite>
</hint_button>)";
constexpr const char* PAUSE_BUTTON =
    R"(<pause_button><BUTTON5 ID="1" TEXTURE="data/fz a.png"><POSITION>984 40</POSITION></BUTTON5></pause_button>)";
constexpr const char* STORE_BUTTON = R"(<store_button speed="480" delay="0.25" slide="120 0">
<BUTTON5 ID="1" TEXTURE="data/fz a.png"><POSITION>984 124</POSITION></BUTTON5></store_button>)";
constexpr const char* RESET_SELECTION = R"(<reset_selection time="0.15" begin_color="110 236 239 244"
 mid_color="255 94 129 172" end_color="255 181 71 75"><sprite><FILE>data/fz a.png</FILE>
<HOT_SPOT>HS_UL</HOT_SPOT><POS>948 664</POS><ANIMATION grid="1 1" frames="1" fps="1"/></sprite></reset_selection>)";
constexpr const char* CHECK_MODE =
    R"(<GUI><CHECKBOX ID="1" TEXTURE="data/fz a.png"><POSITION>984 600</POSITION></CHECKBOX></GUI>)";

// All five named animations share the same body. The hint flight carries both follow and finish
// particles, while the bonus effect carries only follow particles.
std::string effectsFile() {
    std::string xml = "<effects><animations>";
    for (const char* name : {"square", "cross", "end_level", "hint", "money"})
        xml += std::string("<animation name=\"") + name + "\">" + ANIMATION + "</animation>";
    xml += R"(</animations><font_selected fntName="selected" fntColor="255 30 48 80" fntHotSpot="HS_MID"/>
<settings><param key="open_delay" value="0.04"/><param key="end_level_time" value="1"/></settings>
<hint_fly deflection1="-120" deflection2="60" speed="2000"><particles_follow )";
    xml += std::string(PARTICLES) + "</particles_follow><particles_finish " + PARTICLES + "</particles_finish>";
    xml += R"(</hint_fly><bonus_effect speed="2000" deflection="-160" endpos="64 40">
<font fntName="body" fntColor="255 233 185 73" fntHotSpot="HS_MID"><motion time="0.5" start="64 64"
 endoffset="0 -28"/></font><particles_follow )";
    return xml + PARTICLES + "</particles_follow></bonus_effect></effects>";
}

// The left and upper ears get the same three pictures. The error panel lays out six slots in one
// row, 36 pixels apart.
std::string ambientFile() {
    const std::string ear =
        picture("background") + picture("stick", "<SIZE>4 300</SIZE>") + picture("stickBlock", "<SIZE>4 300</SIZE>");
    return "<ambient><left_ear size=\"300\">" + ear + "</left_ear><up_ear size=\"300\">" + ear + "</up_ear>" +
           R"(<highlight vertical="data/fz a.png" horisontal="data/fz a.png" shift="0 0"/>)" +
           R"(<error_panel pos="422 750" grid="6 1" interval="36 0" ping="0.3">)" + picture("background") +
           picture("sprite") + picture("sprite_lock") + "</error_panel>" +
           R"(<sunime fntName="title" fntColor="255 233 185 73" fntHotSpot="HS_ML" pos="24 30"/></ambient>)";
}

// The level the bytes describe, in the level file's own format.
std::string levelFile(int width, int height, int bonuses, const std::uint8_t* bits, std::size_t bitBytes) {
    // Each cell becomes one element in row order: type 100 for a picture cell and type 101
    // otherwise.
    std::string xml = "<level><settings elSize=\"20 20\" grid=\"" + std::to_string(width) + " " +
                      std::to_string(height) + "\" block=\"5 5\" shiftBlock=\"-2 -2\" position=\"512 384\" bonuses=\"" +
                      std::to_string(bonuses) +
                      "\"><block TEXTURE=\"data/fz a.png\"/><selection_yes TEXTURE=\"data/fz a.png\"/>"
                      "<selection_no TEXTURE=\"data/fz a.png\"/></settings><gElements>";
    for (int i = 0; i < width * height; ++i) {
        const std::size_t at = static_cast<std::size_t>(i / 8);
        // Cell i reads bit i % 8 of byte i / 8. For example, cell 10 reads bit 2 of the second
        // byte. Cell 0 is always a picture cell, so every level has at least one, and cells past
        // the given bytes are empty.
        const bool picture = i == 0 || (at < bitBytes && (bits[at] >> (i % 8) & 1) != 0);
        xml += picture ? "<e type=\"100\"/>" : "<e type=\"101\"/>";
    }
    return xml + "</gElements></level>";
}

void writeFile(const fs::path& path, std::string_view text) {
    // The file is truncated on open, so a shorter level fully replaces a longer earlier one. A
    // failed write aborts the run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "gameplay_moves: cannot write %s\n", path.c_str());
        std::abort();
    }
}

// The files in a scratch folder, the recording device, the cache over the
// folder, the fonts and the window types, made once for the whole run.
struct Services {
    Services() {
        KAD::setGraphicsDevice(&device);
        KAD::setInputState(&input);
        // The scratch folder name carries the process id, so separate fuzzing processes do not
        // share files.
        folder = fs::temp_directory_path() / ("fuzz-gameplay-moves-" + std::to_string(::getpid()));
        fs::create_directories(folder / REPOSITORY);
        const fs::path files = folder / REPOSITORY;
        // level.xml starts as an empty level and is rewritten from the bytes on each input.
        const std::pair<const char*, std::string> texts[] = {
            {"font.xml", FONT},
            {"fonts.xml", FONTS},
            {"settings.xml", SETTINGS},
            {"effects.xml", effectsFile()},
            {"numbers.xml", NUMBERS},
            {"ambient.xml", ambientFile()},
            {"hint_button.xml", HINT_BUTTON},
            {"pause_button.xml", PAUSE_BUTTON},
            {"store_button.xml", STORE_BUTTON},
            {"reset_selection.xml", RESET_SELECTION},
            {"check_mode.xml", CHECK_MODE},
            {"level.xml", "<level/>"},
        };
        for (const auto& [name, text] : texts) {
            writeFile(files / name, text);
            // The table key is the file's stem and the value is its resource name. For example,
            // fonts.xml is stored as key "fonts" with the value "data/fz fonts.xml".
            gameplayFiles.setString(fs::path(name).stem().string(), std::string(REPOSITORY) + " " + name);
        }
        // The cache is rooted at the scratch folder with a trailing slash, and the repository is
        // mounted before anything is loaded through it.
        cache = std::make_unique<KAD::KCResourceCache>(folder.string() + "/", &device, nullptr);
        KAD::setResourceCache(cache.get());
        cache->mount(REPOSITORY);
        if (!fonts.load("data/fz fonts.xml")) fail("the fonts do not load");
        // The confirm window type must be registered before StubGame builds its three question
        // windows from it.
        KAD::KCWindowRegistry::add("G_WINDOW_CONFIRM", &KAD::constructWindow<KAD::KCWindow_Confirm>);
        // Wins and losses are counted from trace lines. These counters only grow during the run,
        // and the checks compare them between steps.
        KAD::addTraceListener([this](std::string_view line) {
            if (line.starts_with("level won: ")) ++wins;
            if (line.starts_with("level lost: ")) ++losses;
        });
    }
    // Teardown runs in order: fonts first, then the cache is unset and destroyed, and finally the
    // folder is removed with any error ignored.
    ~Services() {
        fonts.clear();
        KAD::setResourceCache(nullptr);
        cache.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    [[noreturn]] static void fail(const char* what) {
        std::fprintf(stderr, "gameplay_moves: %s\n", what);
        std::abort();
    }

    KAD::KCRecordingDevice device;
    KAD::KS_INPUT input;
    fs::path folder;
    std::unique_ptr<KAD::KCResourceCache> cache;
    KAD::KCFontRegistry fonts;
    KAD::KCPropertyMap gameplayFiles;
    int wins = 0;
    int losses = 0;
};

Services& services() {
    static Services instance;
    return instance;
}

// The game around the scene: a progression with one profile that is never
// saved (its folder does not exist), the three end-of-level questions, and
// a return to the menus that closes the level.
class StubGame : public nonograms::test::StubGameAccess {
public:
    explicit StubGame(Services& s)
        : StubGameAccess({(s.folder / "absent/").string(), true, false, true}, nullptr, &s.fonts), services_(s) {
        addSoundGroups();
        editionSettings.setBool("heart", true);
        // Hearts are switched on and a new profile starts with two.
        progression().prototype().health.count = 2;
        progression().ensurePlayer();
        for (const char* name :
             {gcGameplay::SECOND_CHANCE_DIALOG, gcGameplay::RESTART_DIALOG, gcGameplay::NO_HEARTS_DIALOG}) {
            pugi::xml_document window;
            window.load_string((std::string("<window _name='") + name +
                                "' _type='G_WINDOW_CONFIRM' _typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL' "
                                "_modal='1'><GUI/></window>")
                                   .c_str());
            // Each of the three end-of-level questions is a modal confirm window that opens and
            // closes at once. If any one cannot be made, the run aborts.
            if (windows.createWindow(window.first_child(), "inline") == nullptr) Services::fail("no confirm window");
        }
    }

    const KAD::KCPropertyMap& gameplayFiles() override { return services_.gameplayFiles; }
    void returnToMenus() override {
        // With no scene attached, this call does nothing.
        if (scene != nullptr) scene->receiveMessage({"close"});
    }
    bool levelPlaying() override { return scene != nullptr && scene->loaded(); }
    int levelHints() override { return scene != nullptr ? scene->hintsLeft() : 0; }

    // The fuzzer entry sets this pointer for the scene's lifetime and clears it before the scene
    // is destroyed.
    gcGameplay* scene = nullptr;

private:
    Services& services_;
};

// Follows the level's starts and the picture cells opened in each run of
// it: a cell pays once, a bonus cell's coin flies once.
class LevelWatcher : public KAD::gListener {
public:
    LevelWatcher() {
        using namespace gcGameEvent;
        registerHandler(LEVEL_STARTED, KAD::Closure<void()>(this, &LevelWatcher::started));
        registerHandler(CELL_OPENED_RIGHT, KAD::Closure<void(gcElement*)>(this, &LevelWatcher::openedRight));
        registerHandler(CELL_OPENED_WRONG, KAD::Closure<void(gcElement*)>(this, &LevelWatcher::openedWrong));
    }
    int starts = 0;
    std::set<const gcElement*> pictures;  // picture cells opened at least once
    std::set<const gcElement*> bonuses;   // bonus cells opened right at least once

private:
    // Each start clears both sets, so payment is judged per run of the level.
    void started() {
        ++starts;
        pictures.clear();
        bonuses.clear();
    }
    void openedRight(gcElement* cell) {
        // A right opening is also recorded as an opened picture cell. Only a right opening of a
        // bonus picture cell adds to the bonus set.
        openedWrong(cell);
        if (cell->type == GEElement::FILL && cell->bonus) bonuses.insert(cell);
    }
    void openedWrong(gcElement* cell) {
        // Any opened FILL cell is recorded, whether it was opened right or wrong.
        if (cell->type == GEElement::FILL) pictures.insert(cell);
    }
};

// What the checks compare against: the level as the last step left it.
struct Watch {
    int starts = 0;
    int wins = 0;
    int losses = 0;
    // This count is reset whenever a new start is seen.
    int refills = 0;  // hint refills bought since the level started
    std::int32_t money = 0;
    std::int32_t playerMoney = 0;
    std::size_t history = 0;
    bool finished = false;
    bool won = false;  // in this run of the level
};

class Player {
public:
    Player(StubGame& game, gcGameplay& scene, int width, int height, int hintStart)
        : game_(game), scene_(scene), input_(services().input), width_(width), height_(height), hintStart_(hintStart) {
        // The win and loss counts span the whole run, so they start from the current totals rather
        // than from zero.
        last_.wins = services().wins;
        last_.losses = services().losses;
    }

    void step(const std::uint8_t* a);
    // Null while every rule holds, else the one that broke.
    const char* check();
    KAD::gListener& watcher() { return watcher_; }

private:
    // x comes from the whole byte and y from its high four bits. For example, byte 90 on a 7 by 4
    // level gives x = 90 % 7 = 6 and y = 5 % 4 = 1.
    glm::ivec2 cell(std::uint8_t b) const { return {b % width_, b / 16 % height_}; }
    void pointAt(glm::ivec2 c);
    void pointerDrag(int button, glm::ivec2 from, glm::ivec2 to, bool escape);
    void keyDrag(int key, glm::ivec2 from, glm::ivec2 to, bool escape);
    void tap(int code);
    void frames(int count, float seconds);
    void answerQuestion(int pick);
    const char* checkCounters() const;
    const char* checkAgainstLastStep() const;
    void remember();

    StubGame& game_;
    gcGameplay& scene_;
    KAD::KS_INPUT& input_;
    int width_, height_, hintStart_;
    LevelWatcher watcher_;
    Watch last_;
};

void Player::pointAt(glm::ivec2 c) {
    const gcElement* element = scene_.process().cellAt(c.x, c.y);
    // With no cell at those coordinates, the pointer goes to (0, 0).
    const glm::ivec2 at = element != nullptr ? glm::ivec2(element->center()) : glm::ivec2(0);
    KAD::moveMouse(input_, at.x, at.y);
    scene_.mouseMove();
}

void Player::tap(int code) {
    KAD::pressKey(input_, code);
    scene_.keyDown(code);
    KAD::ageKeyStates(input_);
    KAD::releaseKey(input_, code);
    scene_.keyUp(code);
    KAD::ageKeyStates(input_);
}

// The button goes down over the first cell and up over the second. An optional Escape is tapped
// while the button is still held.
void Player::pointerDrag(int button, glm::ivec2 from, glm::ivec2 to, bool escape) {
    pointAt(from);
    KAD::pressKey(input_, button);
    scene_.keyDown(button);
    KAD::ageKeyStates(input_);
    pointAt(to);
    if (escape) tap(KAD::VK_ESCAPE);
    KAD::releaseKey(input_, button);
    scene_.keyUp(button);
    KAD::ageKeyStates(input_);
}

// The first arrow brings the frame to the cell under the pointer.
void Player::keyDrag(int key, glm::ivec2 from, glm::ivec2 to, bool escape) {
    pointAt(from);
    // A Left tap followed by a Right tap brings the frame under the pointer and leaves it on the
    // same cell.
    tap(KAD::VK_LEFT);
    tap(KAD::VK_RIGHT);
    KAD::pressKey(input_, key);
    scene_.keyDown(key);
    KAD::ageKeyStates(input_);
    // The focus is read after the tool key is down. The frame then moves one tap per cell, along x
    // first and then along y. For example, from (2, 3) to (0, 1) takes two Left taps and two Up
    // taps.
    const glm::ivec2 start = scene_.keyboard().focus();
    for (int x = start.x; x != to.x; x += x < to.x ? 1 : -1) tap(x < to.x ? KAD::VK_RIGHT : KAD::VK_LEFT);
    for (int y = start.y; y != to.y; y += y < to.y ? 1 : -1) tap(y < to.y ? KAD::VK_DOWN : KAD::VK_UP);
    if (escape) tap(KAD::VK_ESCAPE);
    KAD::releaseKey(input_, key);
    scene_.keyUp(key);
    KAD::ageKeyStates(input_);
}

void Player::frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        // Each frame sets the delta, then updates the scene, then the windows, and finally
        // dispatches queued game events.
        KAD::gFrameDelta = seconds;
        scene_.update();
        game_.windows.update();
        game_.events().dispatch();
    }
}

void Player::answerQuestion(int pick) {
    static constexpr int ANSWERS[] = {KAD::KCWindow_Confirm::YES_ID, KAD::KCWindow_Confirm::NO_ID,
                                      KAD::KCWindow_Confirm::CLOSE_ID};
    for (const char* name :
         {gcGameplay::SECOND_CHANCE_DIALOG, gcGameplay::RESTART_DIALOG, gcGameplay::NO_HEARTS_DIALOG}) {
        if (KAD::KCWindow* question = game_.windows.findShownWindow(name)) {
            // Only the first shown question among the three is answered. pick % 3 chooses yes, no
            // or close.
            question->onCommand(ANSWERS[pick % 3]);
            return;
        }
    }
    // With no question shown, eight quarter-second frames pass, two seconds in all.
    frames(8, 0.25f);
}

void Player::step(const std::uint8_t* a) {
    const int op = a[0] % 12;
    // Bit 0x80 adds an Escape during a drag and is read independently of the operation.
    const bool escape = (a[0] & 0x80) != 0;
    switch (op) {
        case 0:
        case 1:
            pointerDrag(op == 0 ? KAD::VK_LBUTTON : KAD::VK_RBUTTON, cell(a[1]), cell(a[2]), escape);
            break;
        case 2:
            // Bit 0x40 chooses the cross key over the fill key.
            keyDrag((a[0] & 0x40) != 0 ? gcKeyboardPlay::CROSS_KEY : gcKeyboardPlay::FILL_KEY, cell(a[1]), cell(a[2]),
                    escape);
            break;
        case 3:
            tap(gcKeyboardPlay::UNDO_KEY);
            break;
        case 4:
            scene_.onControlAction(gcControlAction::HINT);
            break;
        case 5:
        case 6:
            // This runs 1 to 16 frames of 0.02 to 0.16 seconds each. For example, a[1] = 17 and
            // a[2] = 3 give 2 frames of 0.08 seconds.
            frames(1 + a[1] % 16, 0.02f * static_cast<float>(1 + a[2] % 8));
            break;
        case 7:
            // A refill is counted before the message and only while a level is loaded. The hint
            // balance check counts each one as REFILL_HINTS hints.
            if (scene_.loaded()) ++last_.refills;
            scene_.receiveMessage({"buy", "refill_hint"});
            break;
        case 8:
            answerQuestion(a[1]);
            break;
        case 9:
            scene_.receiveMessage({(a[1] & 1) != 0 ? "pause" : "resume"});
            break;
        case 10:
            scene_.receiveMessage({"restart"});
            break;
        default:
            scene_.receiveMessage({"buy", "secondchance"});
            break;
    }
    // Every step ends with one frame of 0.05 seconds.
    frames(1, 0.05f);
}

const char* Player::checkCounters() const {
    const gcLevelCounters& c = scene_.counters();
    const gcProcess& process = scene_.process();
    if (c.errors < 0) return "errors below zero";
    // The allowance rule holds only while the level is not finished.
    if (!scene_.finished() && c.errors >= scene_.levelRules().errorLimit) return "errors at the allowance in play";
    const gcCellList& cells = process.cells(CELLS_ALL);
    const auto wrongOpen =
        std::count_if(cells.begin(), cells.end(), [](const gcElement* e) { return e->opened && !e->correct; });
    // The error count may not exceed the number of open cells that are wrong.
    if (c.errors > wrongOpen) return "more errors than wrong cells open";
    const gcGameplayRules& rules = scene_.levelRules();
    const auto cellMoney = rules.moneyPerCell * static_cast<std::int32_t>(watcher_.pictures.size());
    const auto bonusMoney = rules.bonusMoney * static_cast<std::int32_t>(watcher_.bonuses.size());
    if (c.moneyEarned < cellMoney) return "an opened picture cell went unpaid";
    // Money must lie between pay for every distinct picture cell opened and that amount plus pay
    // for every distinct bonus cell. For example, with 1 per cell and 10 per bonus, three cells
    // and one bonus allow 3 to 13.
    if (c.moneyEarned > cellMoney + bonusMoney) return "a cell paid twice";
    if (c.hints < 0 || c.hintsEarned > rules.maxHints) return "hints out of range";
    // The hints held must equal the starting hints plus earned hints plus refills, minus hints
    // used.
    if (c.hints != hintStart_ + c.hintsEarned + gcGameplay::REFILL_HINTS * last_.refills - c.hintsUsed)
        return "hints do not add up";
    if (scene_.hintsLeft() != c.hints) return "hintsLeft() is not the scene's count";
    const auto* button = dynamic_cast<const gcControl_ButtonHint*>(scene_.controls().control(gcGameplayControls::HINT));
    if (button == nullptr || button->count() != c.hints) return "the hint button shows another count";
    const float progress = scene_.progress();
    if (progress < 0.0f || progress > 1.0f) return "progress outside 0..1";
    return nullptr;
}

const char* Player::checkAgainstLastStep() const {
    const gcPlayer* player = game_.progression().current();
    // The profile's money must never go down, even across restarts.
    if (player->counter(gcStatistic::MONEY) < last_.playerMoney) return "the profile's money went down";
    // The remaining rules compare within one run of a loaded level only. A new start or an
    // unloaded scene skips them.
    if (watcher_.starts != last_.starts || !scene_.loaded()) return nullptr;
    const Services& s = services();
    if (scene_.counters().moneyEarned < last_.money) return "the level's money went down";
    if (last_.won &&
        (s.wins != last_.wins || s.losses != last_.losses || !scene_.finished() || scene_.progress() < 1.0f))
        return "a won level did not stay won";
    // A finished level's move history may not grow.
    if (last_.finished && scene_.process().historySize() > last_.history)
        return "a move was taken after the level ended";
    return nullptr;
}

void Player::remember() {
    const Services& s = services();
    const bool sameRun = watcher_.starts == last_.starts;
    if (!sameRun) last_.refills = 0;
    // The won flag stays set within a run and is set when the win count rose during the last step.
    last_.won = (sameRun && last_.won) || s.wins > last_.wins;
    last_.starts = watcher_.starts;
    last_.wins = s.wins;
    last_.losses = s.losses;
    last_.money = scene_.counters().moneyEarned;
    last_.playerMoney = game_.progression().current()->counter(gcStatistic::MONEY);
    last_.history = scene_.process().historySize();
    last_.finished = scene_.finished();
}

const char* Player::check() {
    // Counters are checked only while a level is loaded. The step rules run only if the counters
    // passed, and the state is remembered either way.
    const char* broken = scene_.loaded() ? checkCounters() : nullptr;
    if (broken == nullptr) broken = checkAgainstLastStep();
    remember();
    return broken;
}

// A level the loader refuses (more bonus cells than picture cells) leaves
// the scene without a level and says why; one it takes is played.
void play(gcGameplay& scene, Player& player, const std::uint8_t* steps, std::size_t size) {
    if (!scene.loadLevel(LEVEL)) {
        // A refused level must leave the scene unloaded and with a reason.
        if (scene.loaded() || scene.problem().empty()) Services::fail("a refused level was loaded or not explained");
        return;
    }
    scene.prepare();
    // The state after prepare is checked before any step, so the first step's comparison has a
    // baseline.
    if (const char* broken = player.check()) Services::fail(broken);
    // Steps are read three bytes at a time, and one or two trailing bytes are ignored.
    for (std::size_t at = 0; at + 3 <= size; at += 3) {
        player.step(steps + at);
        if (const char* broken = player.check()) Services::fail(broken);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The three header bytes are required.
    if (size < 3) return 0;
    Services& s = services();
    const int width = 1 + data[0] % 12, height = 1 + data[1] % 12;
    // For example, a settings byte of 157 gives an allowance of 2, a starting hint count of 39 % 4
    // = 3 and bonuses of 9 % 4 = 1.
    const int allowance = 1 + data[2] % 4, hintStart = data[2] / 4 % 4, bonuses = data[2] / 16 % 4;
    // This is one bit per cell rounded up to whole bytes, capped by what remains after the header.
    // For example, a 5 by 3 level needs 2 bytes.
    const std::size_t bitBytes = std::min<std::size_t>(static_cast<std::size_t>(width * height + 7) / 8, size - 3);
    KAD::seedRandom(1);
    // A fixed seed and fresh input make each input play the same way every time it runs.
    s.input = KAD::KS_INPUT();
    writeFile(s.folder / REPOSITORY / "level.xml", levelFile(width, height, bonuses, data + 3, bitBytes));
    {
        StubGame game(s);
        gcPlayer& profile = *game.progression().current();
        // The profile's items give the level its error allowance and its starting hints.
        profile.items = {{"error", allowance}, {"hint_start", hintStart}};
        gcGameplay scene;
        game.scene = &scene;
        scene.process().setRandomSeed(1);
        // The shared files are fixed, so a failure to load them aborts the run.
        if (!scene.loadShared()) Services::fail(scene.problem().c_str());
        Player player(game, scene, width, height, hintStart);
        // The watcher is added before play and removed before the scene goes away.
        scene.process().events().add(&player.watcher());
        play(scene, player, data + 3 + bitBytes, size - 3 - bitBytes);
        scene.process().events().remove(&player.watcher());
        game.scene = nullptr;
    }
    // Resources left unused are collected, and the record and frame delta are reset for the next
    // input.
    s.cache->collect();
    s.device.clearRecord();
    KAD::gFrameDelta = 0.0f;
    return 0;
}
