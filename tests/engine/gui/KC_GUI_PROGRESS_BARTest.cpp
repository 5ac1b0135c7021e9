/*
 * Tests KC_GUI_PROGRESS_BAR, built from a 480 x 20 texture and placed at (400, 100). It reads the
 * drawn quads back from the recording device and counts completion callbacks in a global counter
 * that the fixture resets.
 */
#include "GuiFixture.h"
#include "engine/gui/KC_GUI_PROGRESS_BAR.h"

namespace KAD::test {
namespace {

template <class T>
std::unique_ptr<T> build(const char* xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml));
    // create returns the base type, and the result is cast to T; a null result stays null.
    std::unique_ptr<KC_GUI_OBJECT> made = T::create(doc.first_child());
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
}

int gCompletions = 0;
// Ignores its argument and returns the new count.
std::int32_t countCompletion(std::intptr_t) { return ++gCompletions; }

class ProgressBarTest : public GuiTest {
protected:
    ProgressBarTest() {
        textures.define("progress", 480, 20);
        bar = build<KC_GUI_PROGRESS_BAR>("<PROGRESS_BAR ID='6' TEXTURE='progress'/>");
        bar->setPosition(400, 100, 0);
        bar->acquireTextures();
        gCompletions = 0;
        bar->completion.function = &countCompletion;
    }
    // The drawn quads as (left, right, u left, u right).
    std::vector<glm::vec4> drawn() {
        device.clearRecord();
        bar->draw();
        device.flush();
        std::vector<glm::vec4> quads;
        for (const KS_RECORDED_BATCH& b : device.batches()) {
            for (std::size_t i = 0; i + 3 < b.vertices.size(); i += 4)
                quads.emplace_back(b.vertices[i].x, b.vertices[i + 1].x, b.vertices[i].u, b.vertices[i + 1].u);
        }
        return quads;
    }
    std::unique_ptr<KC_GUI_PROGRESS_BAR> bar;
};

TEST_F(ProgressBarTest, HalfwayTheFillCoversTheLeftHalfOfTheBar) {
    // The bar is half the texture's width: the left half of the texture is the bar and the right
    // half is the fill.
    EXPECT_EQ(bar->width(), 240.0f);
    EXPECT_EQ(bar->height(), 20.0f);
    bar->setValue(50);
    EXPECT_EQ(bar->fraction(), 0.5f);
    const std::vector<glm::vec4> quads = drawn();
    ASSERT_EQ(quads.size(), 2u);
    // 400 ± 120 gives 280 to 520. At 0.5 the fill reaches 400 and takes u from 0.5 to 0.75.
    EXPECT_EQ(quads[0], glm::vec4(280, 520, 0, 0.5f)) << "the bar: left half of the texture";
    EXPECT_EQ(quads[1], glm::vec4(280, 400, 0.5f, 0.75f)) << "the fill grows from the bar's left edge";
}

TEST_F(ProgressBarTest, CompletionRunsOnceEachTimeTheBarFillsUp) {
    bar->setFraction(1.0f);
    EXPECT_EQ(gCompletions, 0) << "never below 1 before: not armed";
    // 0.2 arms the completion, 1.0 completes (count 1), the repeated 1.0 does nothing, 0.9 arms it
    // again, and 2.0 clamps to 1 and completes (count 2).
    for (float f : {0.2f, 1.0f, 1.0f, 0.9f, 2.0f}) bar->setFraction(f);
    EXPECT_EQ(gCompletions, 2);
    EXPECT_EQ(bar->fraction(), 1.0f);
    bar->setFraction(std::nanf(""));
    EXPECT_EQ(bar->fraction(), 0.0f);
}

TEST_F(ProgressBarTest, AnEmptyRangeGivesFractionZero) {
    bar->minimum = bar->maximum = 5.0f;
    // With minimum equal to maximum, the fraction is 0 and only the bar is drawn.
    bar->setValue(5.0f);
    EXPECT_EQ(bar->fraction(), 0.0f);
    EXPECT_EQ(drawn().size(), 1u) << "no fill";
}

}  // namespace
}  // namespace KAD::test
