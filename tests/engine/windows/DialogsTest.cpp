// The standard dialogs driven through the window manager as the game drives
// them: clicks and keys go through the manager's input walks, time through
// its update steps.

#include "WindowFixture.h"
#include "engine/gui/KC_GUI_LINEBOX.h"
#include "engine/gui/KC_GUI_WLABEL.h"
#include "engine/resources/KCStringTable.h"
#include "engine/windows/KCWindow_Confirm.h"
#include "engine/windows/KCWindow_Editbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KAD::test {
namespace {

// Collects what the dialogs' handlers hear.
struct Answers {
    void confirmed(bool value) { bools.push_back(value); }
    void answered(int value) { ints.push_back(value); }
    void entered(bool ok, const std::u16string& text) { entries.push_back({ok, text}); }
    // Validator for the edit box tests: "Ann" passes, while "An" (under three characters) and
    // "Anna" are refused.
    bool accept(const std::u16string& text) { return text.size() >= 3 && text != u"Anna"; }

    std::vector<bool> bools;
    std::vector<int> ints;
    std::vector<std::pair<bool, std::u16string>> entries;
};

// Registers both dialog types under test names so createDialog can build them from inline XML, and
// defines the 300 by 40 "lb" texture that the line box uses.
class DialogTest : public WindowTest {
protected:
    DialogTest() {
        KCWindowRegistry::add("TEST_CONFIRM", &constructWindow<KCWindow_Confirm>);
        KCWindowRegistry::add("TEST_EDITBOX", &constructWindow<KCWindow_Editbox>);
        textures.define("lb", 300, 40);
    }
    // One test installs a string table that lives on its own stack; clearing the pointer keeps
    // later tests from seeing a dangling table.
    ~DialogTest() override { setStringTable(nullptr); }

    // Windows at pixel (0, 0) that appear at the next step and fade out over
    // four steps.
    template <class T>
    T* createDialog(const std::string& type, const std::string& gui, const std::string& settings = "") {
        // The gui and settings strings are pasted into the XML as they stand, so callers must pass
        // well-formed elements.
        const std::string xml = "<window _type=\"" + type +
                                "\" _name=\"dialog\" _typePos=\"POS_IN_PIX\" _position=\"0 0\" "
                                "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_FADE\" _modal=\"1\"><GUI>" +
                                gui + "</GUI><settings>" + settings + "</settings></window>";
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        // The cast yields null if the registry built some other type, which callers check with
        // ASSERT_NE.
        return dynamic_cast<T*>(manager.createWindow(document.first_child(), "inline"));
    }
    // The message goes into the label's TEXT attribute, so it may be a string table key, as in the
    // formatting test.
    KCWindow_Confirm* createConfirm(const char* message = "Sure?") {
        // Yes, no and close side by side, then a button with no meaning.
        return createDialog<KCWindow_Confirm>(
            "TEST_CONFIRM", std::string("<WLABEL ID=\"2\" FONT=\"f\" FONT_TEXTURE=\"f\" TEXT=\"") + message +
                                "\"/><BUTTON5 ID=\"3\" TEXTURE=\"btn\"><POSITION>0 100</POSITION></BUTTON5>"
                                "<BUTTON5 ID=\"4\" TEXTURE=\"btn\"><POSITION>200 100</POSITION></BUTTON5>"
                                "<BUTTON5 ID=\"5\" TEXTURE=\"btn\"><POSITION>400 100</POSITION></BUTTON5>"
                                "<BUTTON5 ID=\"6\" TEXTURE=\"btn\"><POSITION>600 100</POSITION></BUTTON5>");
    }
    KCWindow_Editbox* createEditbox(const std::string& settings = "") {
        // Line box, error label, then OK and cancel.
        return createDialog<KCWindow_Editbox>(
            "TEST_EDITBOX",
            "<LINEBOX ID=\"2\" TEXTURE=\"lb\" FONT=\"f\" FONT_TEXTURE=\"f\"><POSITION>150 20</POSITION></LINEBOX>"
            "<WLABEL ID=\"5\" FONT=\"f\" FONT_TEXTURE=\"f\" TEXT=\"Taken\"/>"
            "<BUTTON5 ID=\"3\" TEXTURE=\"btn\"><POSITION>0 100</POSITION></BUTTON5>"
            "<BUTTON5 ID=\"4\" TEXTURE=\"btn\"><POSITION>200 100</POSITION></BUTTON5>",
            settings);
    }
    void open(KCWindow* window) {
        // Two steps: the first starts the momentary show and the second ends it, so the dialog is
        // settled before any input.
        ASSERT_EQ(manager.openWindow(window->name()), window);
        steps(2);
        ASSERT_FALSE(window->inTransition());
    }
    // A key as the keyboard delivers it: the press with its character, then
    // the release.
    void key(int code, std::u16string_view typed = {}) {
        // The steps put the press and the release on separate frames, as the game receives them.
        // The typed text is cleared with the release so the character is delivered once.
        step();
        pressKey(input, code);
        setTypedText(input, typed);
        manager.buttonDown(code);
        step();
        releaseKey(input, code);
        setTypedText(input, {});
        manager.buttonUp(code);
    }
    void type(std::u16string_view text) {
        // Lower-case letters use their virtual-key code ('b' becomes 'B'). Every other character
        // uses 'Q', so what arrives comes only from the typed text.
        for (char16_t c : text) key(c >= u'a' && c <= u'z' ? c - u'a' + 'A' : 'Q', std::u16string(1, c));
    }
    // A move reaches one element at a time: the first tells the last button
    // hovered that the pointer left, the second reaches the new one.
    void click(int x, int y) {
        pointTo(x, y);
        manager.mouseMove();
        clickAt(x, y);
    }
    void erase(int count) {
        // Each backspace is a full press and release, so the edit box revalidates after every one.
        for (int i = 0; i < count; ++i) key(VK_BACK);
    }

    Answers answers;
};

// One click and what each handler should then have heard; closes says whether the click starts the
// fade out.
struct ConfirmCase {
    const char* what;
    int x;  // of the button clicked
    std::vector<bool> confirmed;
    std::vector<int> answered;
    bool closes;
};

TEST_F(DialogTest, ConfirmAnswersBothHandlersThenCloses) {
    // The buttons sit at x 0, 200, 400 and 600, all at y 100, so clicks at x+10, y 110 land on
    // them. The fourth button makes neither handler fire, and the dialog stays shown.
    const ConfirmCase cases[] = {
        {"yes", 10, {true}, {1}, true},
        {"no", 210, {false}, {-1}, true},
        {"close: callers acting on true do nothing", 410, {false}, {0}, true},
        {"another element", 610, {}, {}, false},
    };
    KCWindow_Confirm* confirm = createConfirm();
    ASSERT_NE(confirm, nullptr);
    for (const ConfirmCase& c : cases) {
        // The same dialog is reopened for each case, so the answers are reset and both handlers
        // are installed again each round.
        answers = {};
        open(confirm);
        confirm->setResultHandler({&answers, &Answers::confirmed});
        confirm->setAnswerHandler({&answers, &Answers::answered});
        click(c.x, 110);
        EXPECT_EQ(answers.bools, c.confirmed) << c.what;
        EXPECT_EQ(answers.ints, c.answered) << c.what;
        // Two steps into a four-step fade, a closing dialog is mid-transition and is still found
        // among the shown windows.
        steps(2);
        EXPECT_EQ(confirm->inTransition(), c.closes) << c.what << ": closing is a transition, not instant";
        EXPECT_NE(manager.findShownWindow("dialog"), nullptr) << c.what;
        steps(4);
        EXPECT_EQ(manager.findShownWindow("dialog") == nullptr, c.closes) << c.what;
        // Closes the dialog whatever the click did, and the two steps let that finish, so every
        // case opens it from closed.
        manager.closeWindow("dialog", true);
        steps(2);
    }
}

TEST_F(DialogTest, OpenConfirmInstallsTheResultHandler) {
    KCWindow_Confirm* confirm = createConfirm();
    // The same click as the "yes" case then reaches the handler that openConfirm installed.
    ASSERT_EQ(manager.openConfirm("dialog", &answers, &Answers::confirmed), confirm);
    steps(2);
    click(10, 110);
    EXPECT_EQ(answers.bools, std::vector<bool>{true});
}

TEST_F(DialogTest, MessageIsFormattedFromTheLocalizedFormatEveryTime) {
    pugi::xml_document strings;
    // A one-row table that maps the key m_buy to a format with two %s placeholders.
    ASSERT_TRUE(strings.load_string(
        "<Workbook><Worksheet><Table><Row><Cell><Data>m_buy</Data></Cell><Cell><Data>Buy %s for %s coins?</Data>"
        "</Cell></Row></Table></Worksheet></Workbook>"));
    KCStringTable table;
    table.read(strings);
    setStringTable(&table);
    // The label's text is the key m_buy, and each formatMessage starts again from the localized
    // format. That is why the second call shows 250 rather than keeping the text filled in first.
    KCWindow_Confirm* confirm = createConfirm("m_buy");
    ASSERT_NE(confirm->messageLabel(), nullptr);

    EXPECT_GT(confirm->formatMessage({u"Forest", u"100"}), 0);
    EXPECT_EQ(confirm->messageLabel()->text(), u"Buy Forest for 100 coins?");
    confirm->formatMessage({u"Forest", u"250"});
    EXPECT_EQ(confirm->messageLabel()->text(), u"Buy Forest for 250 coins?");
}

struct FormatCase {
    const char* what;
    const char* format;
    std::u16string name;
    std::u16string shown;
    int result;
};

TEST_F(DialogTest, ArgumentsAreTextAndAMismatchedFormatShowsAsItStands) {
    // 600 characters is more than the message buffer holds, so the text is cut to kMessageCapacity
    // - 1 and the call returns -1.
    const std::u16string longName(600, u'x');
    // In the first row the name's % signs are copied as plain text, and 16 is the length of
    // "Delete %s%n%d%%?" (7 + 8 + 1). A format with a %d, or with no placeholder for the one
    // argument, is shown unchanged and returns kFormatMismatch.
    const FormatCase cases[] = {
        {"placeholders in a name", "Delete %s?", u"%s%n%d%%", u"Delete %s%n%d%%?", 16},
        {"a format wanting a number", "Level %d of %s", u"Forest", u"Level %d of %s", kFormatMismatch},
        {"too few placeholders", "Delete?", u"Anna", u"Delete?", kFormatMismatch},
        {"cut to the buffer", "%s!", longName, longName.substr(0, KCWindow_Confirm::kMessageCapacity - 1), -1},
    };
    for (const FormatCase& c : cases) {
        // A bare dialog read straight from a window node, not made through the manager, so the
        // label can be formatted without opening anything.
        KCWindow_Confirm confirm;
        pugi::xml_document doc;
        const std::string xml = std::string("<window><GUI><WLABEL ID=\"2\" FONT=\"f\" FONT_TEXTURE=\"f\" TEXT=\"") +
                                c.format + "\"/></GUI></window>";
        ASSERT_TRUE(doc.load_string(xml.c_str()));
        confirm.read(doc.first_child());
        EXPECT_EQ(confirm.formatMessage({c.name.c_str()}), c.result) << c.what;
        EXPECT_EQ(confirm.messageLabel()->text(), c.shown) << c.what;
    }
}

TEST_F(DialogTest, ConfirmWithoutAMessageLabelFormatsNothing) {
    // With no GUI elements there is no message label, so formatMessage returns 0.
    KCWindow_Confirm* confirm = createDialog<KCWindow_Confirm>("TEST_CONFIRM", "");
    EXPECT_EQ(confirm->formatMessage({u"x"}), 0);
}

// Each step types, then erases, then checks the OK button, the error label and the line box
// colour; the text carries over from one step to the next.
struct EntryStep {
    const char* what;
    std::u16string type;
    int erase;  // backspaces after typing
    bool okEnabled, errorShown, errorColour;
};

TEST_F(DialogTest, EditboxValidatesAfterEveryRelease) {
    // One colour is written without "0x" and one with it, and the expected values show that both
    // forms are read.
    KCWindow_Editbox* box = createEditbox(
        "<param key=\"text_color\" value=\"FF112233\"/><param key=\"text_color_error\" value=\"0xFF445566\"/>");
    ASSERT_NE(box, nullptr);
    box->setValidator({&answers, &Answers::accept});
    open(box);
    // The text runs "", "Anna" (refused), "Ann" (accepted), "An" (too short), then "" (empty shows
    // no error), then "Bob".
    const EntryStep script[] = {
        {"opened empty", u"", 0, false, false, false},
        {"refused", u"Anna", 0, false, true, true},
        {"accepted", u"", 1, true, false, false},
        {"refused again", u"", 1, false, true, true},
        {"erased: an empty entry shows no error", u"", 2, false, false, false},
        {"accepted after being empty", u"Bob", 0, true, false, false},
    };
    for (const EntryStep& s : script) {
        type(s.type);
        erase(s.erase);
        EXPECT_EQ(box->gui().find(KCWindow_Editbox::OK_ID)->enabled, s.okEnabled) << s.what;
        EXPECT_EQ(box->gui().find(KCWindow_Editbox::ERROR_ID)->visible, s.errorShown) << s.what;
        EXPECT_EQ(box->lineBox()->fontColor, s.errorColour ? 0xFF445566u : 0xFF112233u) << s.what;
    }
}

TEST_F(DialogTest, EditboxWithoutAValidatorTakesAnyText) {
    // "not hex" cannot be read as a colour, so the line box keeps kDefaultTextColor.
    KCWindow_Editbox* box = createEditbox("<param key=\"text_color\" value=\"not hex\"/>");
    open(box);
    EXPECT_TRUE(box->lineBox()->focused) << "the focus comes with the show";
    // Even with no validator, an empty entry leaves OK disabled.
    EXPECT_FALSE(box->gui().find(KCWindow_Editbox::OK_ID)->enabled);
    type(u"Anna");
    EXPECT_TRUE(box->gui().find(KCWindow_Editbox::OK_ID)->enabled);
    EXPECT_FALSE(box->gui().find(KCWindow_Editbox::ERROR_ID)->visible);
    EXPECT_EQ(box->lineBox()->fontColor, KCWindow_Editbox::kDefaultTextColor) << "unreadable colours keep the default";
}

TEST_F(DialogTest, EditboxRefusesPunctuationAndTakesLettersDigitsAndCyrillic) {
    KCWindow_Editbox* box = createEditbox();
    open(box);
    // Each punctuation character is sent as its own key, and the text must stay empty after each
    // one; the message prints the character's code.
    for (char16_t c : std::u16string_view(u" \\*/.-+=_?&^!@#$%(){}[]|><,`~;:")) {
        key('Q', std::u16string(1, c));
        EXPECT_EQ(box->text(), u"") << "character " << static_cast<int>(c);
    }
    type(u"aZ09");
    key('Q', u"ж");
    key('Q', u"Я");
    // The apostrophe is the one punctuation mark taken, and ж and Я show that Cyrillic passes in
    // both cases.
    key('Q', u"'");
    EXPECT_EQ(box->text(), u"aZ09жЯ'");
}

TEST_F(DialogTest, EditboxReportsItsTextClosesAndStartsEmptyNextTime) {
    KCWindow_Editbox* box = createEditbox();
    box->setResultHandler({&answers, &Answers::entered});
    open(box);
    type(u"Bob");
    // (10, 110) falls on the OK button, ID 3 at x 0; later, (210, 110) falls on cancel, which
    // reports false along with the typed "Eve".
    click(10, 110);
    steps(2);
    EXPECT_TRUE(box->inTransition()) << "closing is a transition, not instant";
    steps(4);
    EXPECT_EQ(manager.findShownWindow("dialog"), nullptr);

    // Reopening starts the box empty, with OK disabled again.
    open(box);
    EXPECT_EQ(box->text(), u"");
    EXPECT_FALSE(box->gui().find(KCWindow_Editbox::OK_ID)->enabled);
    type(u"Eve");
    click(210, 110);
    const std::vector<std::pair<bool, std::u16string>> expected = {{true, u"Bob"}, {false, u"Eve"}};
    EXPECT_EQ(answers.entries, expected);
}

}  // namespace
}  // namespace KAD::test
