#include "GlDeviceFixture.h"

namespace KAD::test {
namespace {

using DeviceScene = GlDeviceTest;

TEST_F(DeviceScene, BeginSceneResults) {
    EXPECT_EQ(device_->endScene(), -1);  // nothing open yet
    EXPECT_EQ(device_->beginScene(), 1);
    EXPECT_EQ(device_->beginScene(), -1);  // already open
    EXPECT_EQ(device_->endScene(), 0);
    EXPECT_EQ(device_->endScene(), -1);

    KCGraphicsDevice closed;
    EXPECT_EQ(closed.beginScene(), 0);
}

TEST_F(DeviceScene, ClearsToTheClearColour) {
    EXPECT_EQ(device_->beginScene(), 1);
    EXPECT_EQ(pixel(0, 0), 0xFF444444u);
    device_->endScene();
    device_->setClearColor(0xFF102030);
    EXPECT_EQ(device_->beginScene(), 1);
    EXPECT_EQ(pixel(1023, 767), 0xFF102030u);
    device_->endScene();
}

TEST_F(DeviceScene, RedQuadReadsBackRed) {
    ASSERT_EQ(device_->beginScene(), 1);
    drawQuad(makeQuad(100, 100, 50, 50, 0xFFFF0000));
    drawQuad(makeQuad(200, 100, 50, 50, 0xFF0000FF));
    device_->flush();
    EXPECT_EQ(pixel(120, 120), 0xFFFF0000u);
    EXPECT_EQ(pixel(220, 120), 0xFF0000FFu);
    device_->endScene();
}

}  // namespace
}  // namespace KAD::test
