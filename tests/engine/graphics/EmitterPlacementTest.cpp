// Owners pull an emitter's area to a point: the area keeps its shape and size
// and its centre lands on the point.
#include "engine/graphics/G_PARTICLES.h"

#include <gtest/gtest.h>

namespace KAD::test {

TEST(EmitterPlacementTest, AreaCentreLandsOnThePoint) {
    struct Case {
        float x0, y0, x1, y1;  // before
        float x, y;
        float ex0, ey0, ex1, ey1;  // after
    };
    const Case cases[] = {
        {0, 0, 0, 0, -500, -500, -500, -500, 0, 0},      // circle at the origin, off the screen
        {512, 384, 0, 0, 100, 50, 100, 50, 0, 0},        // circle: only its centre moves
        {462, 359, 562, 409, 100, 50, 50, 25, 150, 75},  // rectangle 100 x 50 keeps its size
        {-10, 0, 10, 0, 5, 5, -5, 5, 15, 5},             // flat rectangle on y 0 moves as a whole
    };
    for (const Case& c : cases) {
        KC_PARTICLE_SYSTEM emitter(nullptr);
        emitter.areaX0 = c.x0;
        emitter.areaY0 = c.y0;
        emitter.areaX1 = c.x1;
        emitter.areaY1 = c.y1;
        placeEmitter(emitter, c.x, c.y);
        EXPECT_FLOAT_EQ(emitter.areaX0, c.ex0);
        EXPECT_FLOAT_EQ(emitter.areaY0, c.ey0);
        EXPECT_FLOAT_EQ(emitter.areaX1, c.ex1);
        EXPECT_FLOAT_EQ(emitter.areaY1, c.ey1);
        placeEmitter(emitter, c.x, c.y);  // placing again changes nothing
        EXPECT_FLOAT_EQ(emitter.areaX0, c.ex0);
        EXPECT_FLOAT_EQ(emitter.areaX1, c.ex1);
    }
}

}  // namespace KAD::test
