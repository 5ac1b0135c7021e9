/*
 * Tests two sliders built from XML. KC_GUI_SLIDER13 is a segment with a knob and a decrement and
 * an increment button, and turns distances along the segment into stepped values.
 * KC_GUI_SIMPLE_SLIDER is a runner that is grabbed on a track. Both are driven through the pass
 * methods in the order move, press, release, with the pointer set before each pass. The slider's
 * valueChanged callback increments a global counter that make resets.
 */
#include "GuiFixture.h"
#include "engine/gui/KC_GUI_SIMPLE_SLIDER.h"
#include "engine/gui/KC_GUI_SLIDER13.h"

#include <cmath>

namespace KAD::test {
namespace {

template <class T>
std::unique_ptr<T> build(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    std::unique_ptr<KC_GUI_OBJECT> made = T::create(doc.first_child());
    // create returns the base type; a null result stays null for the tests that expect a refusal.
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
}

int gChanges = 0;
// Ignores its argument and returns the new count.
std::int32_t countChange(std::intptr_t) { return ++gChanges; }

// A slider on the x axis from (0, 0) to (200, 0) at (300, 400), values 0..100.
class Slider13Test : public GuiTest {
protected:
    Slider13Test() { textures.define("slider", 13 * 32, 32); }

    void make(const std::string& keys) {
        slider = build<KC_GUI_SLIDER13>("<SLIDER13 ID='5' TEXTURE='slider' START='0 0' END='200 0' " + keys +
                                        "><SCRIPTS><s EVENT='VALUE_CHANGED'>volume</s></SCRIPTS></SLIDER13>");
        ASSERT_NE(slider, nullptr);
        slider->setPosition(300, 400, 0);
        slider->acquireTextures();
        gChanges = 0;
        slider->valueChanged.function = &countChange;
    }
    KS_GUI_EVENT* move(int x, int y) {
        pointTo(x, y);
        return slider->pointerMovedPass();
    }
    KS_GUI_EVENT* press() {
        pressLeft();
        return slider->buttonPressedPass();
    }
    KS_GUI_EVENT* release() {
        releaseLeft();
        return slider->buttonReleasedPass();
    }

    std::unique_ptr<KC_GUI_SLIDER13> slider;
};

TEST_F(Slider13Test, RequiresTextureStartAndEnd) {
    // Each XML lacks a texture, lacks an end, or gives a start with only one coordinate.
    for (const char* xml : {"<SLIDER13 ID='1' START='0 0' END='1 0'/>", "<SLIDER13 ID='1' TEXTURE='t' START='0 0'/>",
                            "<SLIDER13 ID='1' TEXTURE='t' START='0' END='1 0'/>"})
        EXPECT_EQ(build<KC_GUI_SLIDER13>(xml), nullptr) << xml;
}

TEST_F(Slider13Test, DistancesQuantiseByTheStepAndSnapNearTheEnds) {
    make("STEP='5'");  // 2 pixels per unit
    const struct {
        float distance, value;
    } cases[] = {{26, 10}, {29.8f, 10}, {30, 15}, {4, 0}, {11, 5}, {188, 90}, {199, 95}, {200, 100}};
    // A distance is halved into units and then rounded down to a multiple of 5: 26 gives 13,
    // reported as 10; 30 gives 15; 199 gives 99.5, reported as 95; only the full 200 reaches 100.
    for (const auto& c : cases) EXPECT_EQ(slider->valueAt(c.distance), c.value) << c.distance;
}

TEST_F(Slider13Test, AStepBelowOneKeepsTheExactValueInsteadOfDividingByZero) {
    for (const char* step : {"0.5", "0", "-3"}) {
        make(std::string("MIN='0' MAX='1' STEP='") + step + "'");
        // 100 of 200 pixels over the range 0 to 1 gives exactly 0.5 for every step below one.
        const float v = slider->valueAt(100);
        EXPECT_TRUE(std::isfinite(v)) << step;
        EXPECT_NEAR(v, 0.5f, 1e-6f) << step;
    }
}

TEST_F(Slider13Test, AnEmptyRangeOrSegmentGivesTheMinimum) {
    make("MIN='7' MAX='7'");
    EXPECT_EQ(slider->valueAt(150), 7.0f);
    // The maximum is raised to 9, so the range is empty and the value is 9.
    make("MIN='9' MAX='3'");
    EXPECT_EQ(slider->valueAt(150), 9.0f) << "a maximum below the minimum is raised to it";
}

TEST_F(Slider13Test, ButtonsStepTheValueWhenReleasedOverThem) {
    // With BTN_DISTANCE 30, the buttons sit 30 pixels beyond each end of the segment, at 270 and
    // 530.
    make("STEP='10' VALUE='50' BTN_DISTANCE='30'");
    EXPECT_EQ(slider->value(), 50.0f);
    ASSERT_NE(move(520, 400), nullptr);  // the increment button at 530
    EXPECT_EQ(slider->event.code, GUI_EVENT::ENTERED);
    EXPECT_EQ(slider->state(KC_BASESLIDER::INCREMENT), KC_BASESLIDER::OVER);
    EXPECT_EQ(press()->code, GUI_EVENT::PRESSED);
    EXPECT_EQ(release()->code, GUI_EVENT::VALUE_CHANGED);
    EXPECT_EQ(slider->value(), 60.0f);
    EXPECT_EQ(gChanges, 1);

    move(272, 400);  // the decrement button at 270
    press();
    // Leaving the slider before the release cancels the step, and the decrement button returns to
    // IDLE.
    move(272, 460);  // off the slider before the release
    EXPECT_EQ(release(), nullptr);
    EXPECT_EQ(slider->value(), 60.0f);
    EXPECT_EQ(slider->state(KC_BASESLIDER::DECREMENT), KC_BASESLIDER::IDLE);
}

TEST_F(Slider13Test, TheKnobFollowsThePointerAndSetsTheValueOnRelease) {
    make("STEP='5'");
    // The knob starts at value 0, at x 300, so 301 is on it.
    move(301, 400);
    ASSERT_NE(press(), nullptr);
    EXPECT_EQ(slider->state(KC_BASESLIDER::KNOB), KC_BASESLIDER::PRESSED);
    EXPECT_EQ(move(327, 480)->code, GUI_EVENT::DRAGGED) << "a pressed knob follows even off the slider";
    // The knob follows the pointer's x, 27 pixels along the segment.
    EXPECT_EQ(slider->partTransform(KC_BASESLIDER::KNOB).position.x, 27.0f);
    EXPECT_EQ(move(327, 400)->code, GUI_EVENT::DRAGGED);
    EXPECT_EQ(release()->code, GUI_EVENT::VALUE_CHANGED);
    EXPECT_EQ(slider->value(), 10.0f) << "raw 13 reports 10";
    // 27 pixels is 13.5 units, rounded down to 10, and the knob is moved back to that value's
    // place at 20 pixels.
    EXPECT_EQ(slider->partTransform(KC_BASESLIDER::KNOB).position.x, 20.0f);
    // Moving to 900 first leaves any hover, so the move to 600, still beyond the increment button,
    // gives nothing.
    move(900, 400);
    EXPECT_EQ(move(600, 400), nullptr) << "far from the segment nothing reacts";
}

TEST_F(Slider13Test, SetValueClampsAndIgnoresNotANumber) {
    make("");
    // 250 clamps to 100 and counts one change; the NaN is ignored and counts none.
    slider->setValue(250);
    EXPECT_EQ(slider->value(), 100.0f);
    slider->setValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 100.0f);
    EXPECT_EQ(gChanges, 1);
}

class SimpleSliderTest : public GuiTest {
protected:
    void make(int trackWidth, int runnerWidth) {
        // The track texture is twice the track's width, and the runner texture is as wide as the
        // runner.
        textures.define("track", 2 * trackWidth, 12);
        textures.define("runner", runnerWidth, 24);
        slider = build<KC_GUI_SIMPLE_SLIDER>("<SIMPLESLIDER ID='9' PROGRESS='track' RUNNER='runner'/>");
        slider->setPosition(500, 300, 0);
        slider->acquireTextures();
    }
    std::unique_ptr<KC_GUI_SIMPLE_SLIDER> slider;
};

TEST_F(SimpleSliderTest, TheGrabbedRunnerMapsThePointerToAValueWithinTheTravel) {
    // With the runner 24 wide on a 200-pixel track, the travel is 200 - 24 = 176, or 500 ± 88.
    make(200, 24);  // travel 176, from x 412 to 588
    EXPECT_EQ(slider->travel(), 176.0f);
    pointTo(412, 300);
    pressLeft();
    ASSERT_NE(slider->buttonPressedPass(), nullptr);
    EXPECT_TRUE(slider->grabbed());
    const struct {
        int x;
        float value;
    } cases[] = {{456, 0.25f}, {588, 1.0f}, {700, 1.0f}, {100, 0.0f}, {500, 0.5f}};
    // (456 - 412) / 176 = 0.25; 700 and 100 clamp to 1 and 0. y 250 is off the runner, yet the
    // grabbed runner keeps following.
    for (const auto& c : cases) {
        pointTo(c.x, 250);
        EXPECT_EQ(slider->pointerMovedPass()->code, GUI_EVENT::DRAGGED);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.x;
    }
    releaseLeft();
    EXPECT_EQ(slider->buttonReleasedPass()->code, GUI_EVENT::COMMAND);
    EXPECT_FALSE(slider->grabbed());
    pointTo(588, 300);
    // Once released, a move over the runner changes nothing.
    EXPECT_EQ(slider->pointerMovedPass(), nullptr);
    EXPECT_EQ(slider->value(), 0.5f);
}

TEST_F(SimpleSliderTest, ARunnerWithoutTravelStaysPutAndTakesNoValue) {
    // A 30-wide runner on a 24-wide track has no travel, so the travel is 0.
    make(24, 30);
    EXPECT_EQ(slider->travel(), 0.0f);
    slider->setValue(0.75f);
    pointTo(500, 300);
    pressLeft();
    slider->buttonPressedPass();
    pointTo(520, 300);
    slider->pointerMovedPass();
    EXPECT_EQ(slider->value(), 0.75f);
    // setValue still clamps to 1 when there is no travel.
    slider->setValue(3.0f);
    EXPECT_EQ(slider->value(), 1.0f);
}

TEST_F(SimpleSliderTest, ThePressMustBeOnTheRunner) {
    make(200, 24);
    // A press at 500 misses the runner at 588. 590 is within its 24-pixel width.
    slider->setValue(1.0f);  // runner at 588
    pointTo(500, 300);
    pressLeft();
    EXPECT_EQ(slider->buttonPressedPass(), nullptr);
    releaseLeft();
    pointTo(590, 300);
    pressLeft();
    EXPECT_NE(slider->buttonPressedPass(), nullptr);
}

}  // namespace
}  // namespace KAD::test
