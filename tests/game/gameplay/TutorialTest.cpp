// The tutorial: which step files a level keeps, the order of its steps, what
// makes a step advance, how a wrong move is turned back, and what showing a
// step again does.

#include "GameWindowsFixture.h"

#include "engine/gui/KC_GUI_IMAGE.h"
#include "game/app/gcGameEvents.h"
#include "game/gameplay/gcTutorialRunner.h"
#include "game/gameplay/gcWindow_TutorialStep.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace nonograms::test {
namespace {

// Name of the tutorial level; build() puts the step files in this level's tutorial folder, and the
// runner looks steps up by this name.
constexpr const char* LEVEL = "tutorial01.lvl01";
// Message the runner sends to take back the player's last move; count(UNDO) is how the tests tell
// whether a move was turned back.
constexpr const char* UNDO = "gameplay::process::undo";

// A step file: its name, start messages, finish condition and settings.
std::string stepFile(const std::string& name, const std::string& inner, const std::string& settings = "") {
    // Every step window gets a button with ID 1 and an image with ID 5, and its settings always
    // set button_next to 1, so onCommand(1) means next; `inner` goes after the GUI block and
    // `settings` after button_next.
    return "<window _name=\"" + name +
           R"(" _type="TWindow_TutorialStep" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"><GUI>
             <BUTTON5 ID="1" TEXTURE="btn"/><IMAGE ID="5" TEXTURE="btn"/></GUI>)" +
           inner + "<settings><param key=\"button_next\" value=\"1\"/>" + settings + "</settings></window>";
}

// Builds the tutorial from real step files written into a pack tree, then drives it with puzzle
// events raised by hand and game events, reading the messages the game recorded.
class TutorialTest : public GameWindowsTest {
protected:
    // The steps leave the puzzle's event list before it goes.
    ~TutorialTest() override { manager.clear(); }

    // The tutorial level's folder holds these step files.
    void build(const std::vector<std::pair<std::string, std::string>>& files, const std::string& postfix = "_pc") {
        // pack01 is the only regular pack, so it holds the first regular level that the start-game
        // button opens.
        addPack("pack01", 2);
        addPack("tutorial01", 2);
        for (const auto& [file, text] : files) root_.write(std::string("tutorial01/tutorial/lvl01/") + file, text);
        // The game has to be loaded before the runner is built, since buildTutorials reads the
        // packs the progression loaded; the event list is handed over after the steps exist.
        loadGame();
        runner.buildTutorials(progression_.packs(), manager, postfix);
        runner.setPuzzleEvents(&puzzleEvents);
    }
    gcWindow_TutorialStep* step(const std::string& name) {
        return dynamic_cast<gcWindow_TutorialStep*>(manager.findWindow(name));
    }
    // A finished move over these cells, raised as the puzzle raises it.
    void move(int event, std::vector<glm::ivec2> at) {
        cells_.clear();
        for (const glm::ivec2 position : at) {
            cells_.push_back(std::make_unique<gcElement>());
            cells_.back()->col = position.x;
            cells_.back()->row = position.y;
        }
        gcCellList list;
        for (const auto& cell : cells_) list.push_back(cell.get());
        // x is the column and y the row, so {2, 3} matches the "2 3" written in a step's finish
        // elements.
        puzzleEvents.notifyAll(event, list);
    }
    // Counts every copy of the message the game has received since the fixture started, so a
    // message sent twice counts 2.
    long count(const std::string& message) const {
        return std::count(game.messages.begin(), game.messages.end(), message);
    }

    gcTutorialRunner runner;
    KAD::KCListenerList puzzleEvents;
    std::vector<std::unique_ptr<gcElement>> cells_;
};

// With the "_pc" postfix, a file is kept when it has no edition postfix or exactly this one; these
// cases pin that down for names without an extension, with several dots, with another postfix or
// with a postfix that only starts like "_pc".
TEST(TutorialFileTest, AFileIsKeptWithoutAPostfixOrWithTheEditionsOwn) {
    const struct {
        const char* file;
        bool kept;
    } cases[] = {
        {"step1.xml", true},       {"step2_pc.xml", true},      {"step2_touch.xml", false}, {"step3_pc", true},
        {"step4_pc.v2.xml", true}, {"step5_pc_old.xml", false}, {"step6_p.xml", false},     {"step.7_pc.xml", false},
    };
    for (const auto& c : cases) EXPECT_EQ(gcTutorialRunner::keepsFile(c.file, "_pc"), c.kept) << c.file;
}

// Files are written out of order on purpose: step1, step2_pc and step3 sort by file name;
// step2_touch belongs to another edition; step4 is not a tutorial step window.
TEST_F(TutorialTest, BuildLoadsTheKeptFilesInNameOrderAndSkipsOtherWindows) {
    build({{"step3.xml", stepFile("S3", "")},
           {"step1.xml", stepFile("S1", "")},
           {"step2_touch.xml", stepFile("S2t", "")},
           {"step2_pc.xml", stepFile("S2", "")},
           {"step4.xml", R"(<window _name="Plain" _type="G_WINDOW_SIMPLE"/>)"}});
    // The order comes from the file names, not from the order the files were written.
    EXPECT_EQ(runner.steps(LEVEL), (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_TRUE(runner.hasTutorial(LEVEL));
    EXPECT_FALSE(runner.hasTutorial("tutorial01.lvl02"));
    // A dropped edition file is never loaded, so its window is not in the manager at all.
    EXPECT_EQ(manager.findWindow("S2t"), nullptr);
}

TEST_F(TutorialTest, StepsShowInTurnAndThePastTheLastHidesTheTutorial) {
    build({{"step1.xml", stepFile("S1", "<messages_end><m value='end1'/></messages_end>")},
           {"step2.xml", stepFile("S2", "")}});
    runner.showStep(LEVEL, 0);
    EXPECT_TRUE(step("S1")->visible());
    // ID 1 is button_next, so this acts as pressing Next.
    step("S1")->onCommand(1);  // next
    // Two frames let the hide and show transitions finish before visibility is checked.
    steps(2);
    EXPECT_FALSE(step("S1")->visible());
    EXPECT_TRUE(step("S2")->visible());
    // A step's end messages go out once, when it hands over to the next step.
    EXPECT_EQ(count("end1"), 1);
    EXPECT_EQ(runner.currentStep(), 1);

    // Moving past the last step hides it and leaves no current step window.
    runner.nextStep();
    steps(2);
    EXPECT_FALSE(step("S2")->visible());
    EXPECT_EQ(runner.currentStepWindow(), nullptr);

    // A level with no steps leaves the runner showing nothing.
    runner.showStep("tutorial01.lvl02", 0);  // no tutorial there: nothing
    EXPECT_EQ(runner.currentStepWindow(), nullptr);
}

TEST_F(TutorialTest, StartMessagesGoAtOnceOrAfterTheirDelay) {
    build({{"step1.xml", stepFile("S1", R"(<messages_start><m value="now"/><m value="later" delay="0.25"/>
                                           <m value="bad" delay="-3"/></messages_start>)")}});
    runner.showStep(LEVEL, 0);
    // "now" has no delay and "bad" has a negative one; both are sent at once, in file order, while
    // "later" waits.
    EXPECT_EQ(game.messages, (std::vector<std::string>{"now", "bad"}));
    // One fixture frame is 0.125 s, so after this frame "later" is still 0.125 s short of its 0.25
    // s delay.
    steps(1);  // 0.125 s
    EXPECT_EQ(count("later"), 0);
    // 0.5 s have passed by now, so the delayed message has gone out, exactly once.
    steps(3);
    EXPECT_EQ(count("later"), 1);
}

TEST_F(TutorialTest, ShowingTheShownStepAgainReplaysItsStartWithoutHidingIt) {
    build({{"step1.xml", stepFile("S1", R"(<messages_start><m value="block"/></messages_start>
                                           <messages_end><m value="end"/></messages_end>)")}});
    runner.showStep(LEVEL, 0);
    steps(2);
    // Restarting the step that is shown sends its start messages again but sends no end messages,
    // and leaves it visible with no transition running.
    runner.restart();
    steps(2);
    EXPECT_TRUE(step("S1")->visible());
    EXPECT_FALSE(step("S1")->inTransition());
    EXPECT_EQ(count("block"), 2);
    EXPECT_EQ(count("end"), 0);
}

TEST_F(TutorialTest, CellsAdvanceTheStepOnlyOnceAllAreOpenedWithoutError) {
    // The finish lists two cells, each as column and row, separated by "|"; the step advances only
    // once both have been opened by right moves.
    build({{"step1.xml", stepFile("S1", R"(<finish><elements value="2 3|2 4"/></finish>)")},
           {"step2.xml", stepFile("S2", "")}});
    runner.showStep(LEVEL, 0);
    // {1, 3} is not in the list and is ignored; {2, 3} is ticked off, so {2, 4} is the only cell
    // left.
    move(gcGameEvent::MOVE_FINISHED_RIGHT, {{2, 3}, {1, 3}});
    EXPECT_EQ(runner.currentStep(), 0);
    EXPECT_EQ(step("S1")->remainingCells(), (std::vector<glm::ivec2>{{2, 4}}));

    // A wrong move on a listed cell keeps the step, flashes once and, two frames later rather than
    // inside the event, asks for an undo.
    move(gcGameEvent::MOVE_FINISHED_WRONG, {{2, 4}});
    EXPECT_EQ(runner.currentStep(), 0);
    EXPECT_EQ(step("S1")->errorFlashes(), 1);
    steps(2);
    EXPECT_EQ(count(UNDO), 1);

    move(gcGameEvent::MOVE_FINISHED_RIGHT, {{2, 4}});
    EXPECT_EQ(runner.currentStep(), 1);
}

// The undo is not run from inside the event that reported the move.
TEST_F(TutorialTest, AStepWaitingForAnActionTakesBackAnyMoveAndFlashes) {
    // error_id 5 picks the IMAGE with ID 5 from stepFile as the flash mark; the mark animates from
    // the start colour to the end colour and back over error_time.
    build({{"step1.xml", stepFile("S1", R"(<finish><action value="use_hint"/></finish>)",
                                  R"(<param key="error_id" value="5"/><param key="error_time" value="0.25"/>
                                     <param key="error_color_start" value="00FFFFFF"/>
                                     <param key="error_color_end" value="FFFF0000"/>)")},
           {"step2.xml", stepFile("S2", "")}});
    runner.showStep(LEVEL, 0);
    gcWindow_TutorialStep* first = step("S1");
    ASSERT_NE(first->errorImage(), nullptr);
    EXPECT_FALSE(first->errorImage()->visible);

    // While a step waits for an action, even a right move is turned back: the mark shows at once,
    // and the undo waits for a later frame.
    move(gcGameEvent::MOVE_FINISHED_RIGHT, {{0, 0}});
    EXPECT_EQ(count(UNDO), 0);
    EXPECT_TRUE(first->errorImage()->visible);
    // The animation is read by reference, so later frames show its current vertex colours.
    const auto& picture = static_cast<KAD::KC_GUI_IMAGE*>(first->errorImage())->animation();
    ASSERT_GT(picture.vertexCount, 0);
    steps(2);
    EXPECT_EQ(count(UNDO), 1);
    EXPECT_EQ(runner.currentStep(), 0);
    bool lit = false;  // the mark fades in towards the end colour
    // Allows up to four more frames for the first vertex's colour to gain a nonzero top byte,
    // which the start colour does not have.
    for (int i = 0; i < 4 && !lit; ++i) {
        lit = (picture.vertices[0].diffuse & 0xFF000000u) != 0u;
        if (!lit) steps(1);
    }
    EXPECT_TRUE(lit);
    steps(12);  // there and back
    // Once the flash has run out, the vertex colour is back to the exact start colour.
    EXPECT_EQ(picture.vertices[0].diffuse, 0x00FFFFFFu);

    // HINT_USED is the event for use_hint, so the waiting step moves on.
    game.events().notifyAll(gcGameEvent::HINT_USED);
    EXPECT_EQ(runner.currentStep(), 1);
}

TEST_F(TutorialTest, EachActionAdvancesOnlyItsOwnStep) {
    const struct {
        const char* action;
        int event;
    } cases[] = {{"use_reset", gcGameEvent::SELECTION_RESET_CLEARED},
                 {"use_hint", gcGameEvent::HINT_USED},
                 {"use_store", gcGameEvent::SHOP_SHOWING},
                 {"close_store", gcGameEvent::SHOP_HIDDEN},
                 {"level_did_complete", gcGameEvent::FINISH_WINDOW_OPENING}};
    // The files step0 to step4 sort before step8 ("Buy") and step9 ("End"), so the step index
    // follows the order of the cases.
    std::vector<std::pair<std::string, std::string>> files;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "A" + std::to_string(i);
        files.push_back({"step" + std::to_string(i) + ".xml",
                         stepFile(name, std::string("<finish><action value=\"") + cases[i].action + "\"/></finish>")});
    }
    files.push_back({"step8.xml", stepFile("Buy", R"(<finish><action value="buy::refill_hint"/></finish>)")});
    files.push_back({"step9.xml", stepFile("End", "")});
    build(files);
    runner.showStep(LEVEL, 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Every other action's event is raised first, and none of them may move the current step.
        for (const auto& other : cases) {
            if (other.event != cases[i].event) game.events().notifyAll(other.event);
        }
        EXPECT_EQ(runner.currentStep(), static_cast<int>(i)) << cases[i].action;
        game.events().notifyAll(cases[i].event);
        EXPECT_EQ(runner.currentStep(), static_cast<int>(i) + 1) << cases[i].action;
        // Lets the hide and show transitions finish before the next step is tested.
        steps(2);
    }
    // The bought item is passed with the event; only "refill_hint" matches buy::refill_hint, so
    // "error" leaves Buy as the current step.
    game.events().notifyAll(gcGameEvent::ITEM_BOUGHT, std::string("error"));
    EXPECT_EQ(runner.currentStepWindow(), step("Buy"));
    game.events().notifyAll(gcGameEvent::ITEM_BOUGHT, std::string("refill_hint"));
    EXPECT_EQ(runner.currentStepWindow(), step("End"));
}

// A step that ends with the level lets the player play: no undo, no flash.
TEST_F(TutorialTest, AStepEndingWithTheLevelLetsMovesStand) {
    // level_did_complete waits for the level itself, so the player's moves are left standing.
    build({{"step1.xml", stepFile("S1", R"(<finish><action value="level_did_complete"/></finish>)")}});
    runner.showStep(LEVEL, 0);
    move(gcGameEvent::MOVE_FINISHED_RIGHT, {{1, 1}});
    steps(2);
    EXPECT_EQ(count(UNDO), 0);
    EXPECT_EQ(step("S1")->errorFlashes(), 0);
}

TEST_F(TutorialTest, AHiddenStepHearsNothingAndClosingEndsTheTutorial) {
    build({{"step1.xml", stepFile("S1", R"(<finish><elements value="0 0"/></finish>)")},
           {"step2.xml", stepFile("S2", "")}});
    runner.showStep(LEVEL, 0);
    // Closing the tutorial hides the step and clears the current tutorial name; events after that
    // reach no step.
    runner.close();
    steps(2);
    EXPECT_FALSE(step("S1")->visible());
    EXPECT_EQ(runner.currentTutorial(), "");
    move(gcGameEvent::MOVE_FINISHED_RIGHT, {{0, 0}});
    // Neither move advances the hidden step, and the wrong one does not flash it.
    move(gcGameEvent::MOVE_FINISHED_WRONG, {{0, 0}});
    EXPECT_EQ(runner.currentStepWindow(), nullptr);
    EXPECT_EQ(step("S1")->errorFlashes(), 0);
}

TEST_F(TutorialTest, StartGameGoesToTheFirstRegularLevelAndEndsTheTutorial) {
    // button_start_game maps the start-game action to ID 7, next to the usual Next button with ID
    // 1.
    build({{"step1.xml", stepFile("S1", "", R"(<param key="button_start_game" value="7"/>)")}});
    runner.showStep(LEVEL, 0);
    // Starting the game leaves the tutorial and opens pack01.lvl01, the first level of the only
    // regular pack; game.levels records every level started.
    step("S1")->onCommand(7);
    steps(2);
    EXPECT_EQ(game.levels, std::vector<std::string>{"pack01.lvl01"});
    EXPECT_FALSE(step("S1")->visible());
    EXPECT_EQ(runner.currentTutorial(), "");
}

}  // namespace
}  // namespace nonograms::test
