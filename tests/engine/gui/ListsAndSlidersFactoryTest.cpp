/*
 * Loads one XML layout and checks which elements become widgets. The six with all their required
 * attributes are built with the expected kind, while those lacking one (FONT, SLIDER12_TEXTURE,
 * END, PROGRESS or an ID) are not built. The lowercase and mixed-case tags of 1 and 3 are expected
 * to build like the uppercase ones.
 */
#include "GuiFixture.h"

namespace KAD::test {
namespace {

TEST_F(GuiTest, ListEditSliderProgressAndPageNumberElementsBuildTheirKindsAndSkipWithoutRequiredKeys) {
    KCGuiLayout layout;
    loadLayout(layout, R"(<GUI>
        <linebox ID="1" TEXTURE="t" FONT="f" FONT_TEXTURE="p"/>
        <LISTBOX ID="2" LIST_TEXTURE="l" PANEL_TEXTURE="p" SLIDER12_TEXTURE="s" FONT="f" FONT_TEXTURE="p"/>
        <Progress_Bar ID="3"/>
        <SLIDER13 ID="4" TEXTURE="t" START="0 0" END="100 0"/>
        <SIMPLESLIDER ID="5" PROGRESS="t" RUNNER="r"/>
        <PAGE_NUMBER ID="6"/>
        <LINEBOX ID="7" TEXTURE="t"/>
        <LISTBOX ID="8" LIST_TEXTURE="l" PANEL_TEXTURE="p" FONT="f" FONT_TEXTURE="p"/>
        <SLIDER13 ID="9" TEXTURE="t" START="1 1"><CONTEXT><PAGE_NUMBER ID="10"/></CONTEXT></SLIDER13>
        <SIMPLESLIDER ID="11" RUNNER="r"/>
        <PAGE_NUMBER><CONTEXT><PAGE_NUMBER ID="12"/></CONTEXT></PAGE_NUMBER>
        </GUI>)");
    const struct {
        int id, type;
    } built[] = {{1, GUI_TYPE::LINEBOX},  {2, GUI_TYPE::LISTBOX}, {3, GUI_TYPE::PROGRESS_BAR},
                 {4, GUI_TYPE::SLIDER13}, {5, GUI_TYPE::PLAIN},   {6, GUI_TYPE::PLAIN}};
    for (const auto& b : built) {
        const KC_GUI_OBJECT* widget = layout.find(b.id);
        ASSERT_NE(widget, nullptr) << b.id;
        EXPECT_EQ(widget->type, b.type) << b.id;
    }
    // 10 and 12 are complete in themselves, but they sit in the CONTEXT of skipped elements, so
    // they are expected to vanish with their parents.
    for (int skipped : {7, 8, 9, 10, 11, 12}) EXPECT_EQ(layout.find(skipped), nullptr) << skipped;
    // Skipped elements leave no empty child behind in the root.
    EXPECT_EQ(layout.root().children().size(), 6u);
}

}  // namespace
}  // namespace KAD::test
