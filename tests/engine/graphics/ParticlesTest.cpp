/*
 * Exercises the particle emitter through XML loading and its public fields: where particles are
 * born, how often they are emitted, how data values are clamped, how a dead particle ends, and how
 * drawing uses the texture, the transform and batching. The fixture seeds the random source with
 * 0. loaded parses XML into a G_PARTICLES, run advances a system by setting the global frame delta
 * and calling update repeatedly, and positions walks the live particle list. Each test calls
 * start, or sets the emitting fields, before run, because run only updates.
 */
#include "GraphicsFixture.h"
#include "engine/core/KRandom.h"
#include "engine/graphics/G_PARTICLES.h"
#include "engine/graphics/G_SPRITE.h"
#include "engine/resources/KXmlValue.h"

#include <pugixml.hpp>

#include <cmath>
#include <vector>

namespace KAD::test {
namespace {

class ParticlesTest : public GraphicsTest {
protected:
    // Seeding here makes every test draw the same random sequence, so positions and counts repeat
    // from run to run.
    ParticlesTest() { seedRandom(0); }

    static std::vector<glm::vec2> positions(const KC_PARTICLE_SYSTEM& system) {
        std::vector<glm::vec2> out;
        // Walks the linked list from firstParticle until nextParticle returns null, keeping only
        // the screen x and y.
        for (const KS_PARTICLE* p = system.firstParticle(); p != nullptr; p = p->nextParticle()) {
            out.emplace_back(p->point.x, p->point.y);
        }
        return out;
    }
    G_PARTICLES loaded(const char* xml) {
        pugi::xml_document doc;
        // EXPECT_TRUE reports a parse failure but does not stop the test; load then receives an
        // empty node.
        EXPECT_TRUE(doc.load_string(xml));
        G_PARTICLES particles;
        particles.load(doc.first_child());
        return particles;
    }
    static void run(KC_PARTICLE_SYSTEM& system, int updates, float dt = 1.0f / 60.0f) {
        // The delta stays set after run returns; the fixture destructor puts it back to 0.
        gFrameDelta = dt;
        for (int i = 0; i < updates; ++i) system.update();
    }
};

TEST_F(ParticlesTest, AFixedSeedGivesTheSameParticles) {
    auto runOnce = [this] {
        // Reseeding inside the lambda gives both runs the same random numbers.
        seedRandom(0);
        G_PARTICLES p =
            loaded(R"(<p texture="t" area="40" spreadAngle="1.5" frequency="60"><velocity>0 -100</velocity></p>)");
        p.system.start();
        run(p.system, 30);
        return positions(p.system);
    };
    const std::vector<glm::vec2> first = runOnce();
    // One particle from start plus one per update: 1 + 30 = 31.
    EXPECT_EQ(first.size(), 31u);
    EXPECT_EQ(runOnce(), first);
}

TEST_F(ParticlesTest, AreasGiveWholePixelRectanglesOrCirclesAroundTheScreenCentre) {
    G_PARTICLES rect =
        loaded(R"(<p texture="t" area="100 50" frequency="1000" gravity="0 0"><velocity>0 0</velocity></p>)");
    rect.system.start();
    // 150 updates at 1000 per second add at most one particle each, and zero gravity and velocity
    // keep each particle where it was born.
    run(rect.system, 150, 0.01f);
    int spread = 0;
    for (const glm::vec2& p : positions(rect.system)) {
        EXPECT_EQ(p.x, std::floor(p.x));
        // Around the centre 512,384, a 100 × 50 area gives x from 512 − 50 = 462 to 512 + 49 = 561
        // and y from 384 − 25 = 359 to 408, which is 100 and 50 whole pixels.
        EXPECT_GE(p.x, 462.0f);
        EXPECT_LE(p.x, 561.0f);
        EXPECT_GE(p.y, 359.0f);
        EXPECT_LE(p.y, 408.0f);
        // Counts particles outside the central 480–540 band, which shows they spread across the
        // area rather than bunching at the centre.
        spread += p.x < 480.0f || p.x > 540.0f;
    }
    EXPECT_GT(spread, 0);

    G_PARTICLES circle = loaded(R"(<p texture="t" area="30" frequency="1000"><velocity>0 0</velocity></p>)");
    // Gravity is zeroed on the field after loading, not through the gravity attribute.
    circle.system.gravity = glm::vec3(0.0f);
    circle.system.start();
    run(circle.system, 99, 0.01f);
    // A single area number is a circle radius; the small margin allows for float rounding.
    for (const glm::vec2& p : positions(circle.system)) EXPECT_LE(glm::length(p - glm::vec2(512, 384)), 30.001f);

    // A system built without a texture and with no area emits its start particle at the origin.
    KC_PARTICLE_SYSTEM untouched(nullptr);
    untouched.start();
    EXPECT_EQ(positions(untouched), (std::vector<glm::vec2>{{0, 0}}));
}

// Areas and rates from data are checked before the emitter turns them into
// whole pixels; out-of-range values are clamped, NaN reads as 0.
TEST_F(ParticlesTest, AbsurdNumbersFromDataGiveFiniteParticlesInRange) {
    const char* const cases[] = {
        R"(<p texture="t" area="3e9 3e9" frequency="100"/>)",
        R"(<p texture="t" area="1e308 -1e308" frequency="100"/>)",
        R"(<p texture="t" area="nan nan" frequency="100"/>)",
        R"(<p texture="t" area="-1e30" frequency="1e308" maxCount="2147483647" spreadAngle="nan"/>)",
        R"(<p texture="t" area="100" frequency="nan" gravity="1e308 nan"><lifetime>nan</lifetime></p>)",
        R"(<p texture="t" area="100 100" frequency="100"><lifetime>-1e308</lifetime><velocity>nan 1e308</velocity>)"
        R"(<startSize>1e308</startSize><endSize>-1e308</endSize><radial>nan</radial><tangent>1e308</tangent></p>)",
    };
    // Every coordinate must be finite and no further than twice kMaxDataPixels from 0.
    constexpr float bound = 2.0f * kMaxDataPixels;
    for (const char* xml : cases) {
        G_PARTICLES particles = loaded(xml);
        // Even a maxCount of 2147483647 must come out at 65536 or less.
        EXPECT_LE(particles.system.maxCount, 1 << 16) << xml;
        particles.system.emitting = true;
        // Starts the emitter without start, with a full second already counted since the last
        // emission, so the five updates get a chance to emit under each case's parsed rate.
        particles.system.sinceLastEmission = 1.0f;
        run(particles.system, 5);
        for (const KS_PARTICLE* p = particles.system.firstParticle(); p != nullptr; p = p->nextParticle()) {
            EXPECT_TRUE(std::isfinite(p->point.x) && std::isfinite(p->point.y)) << xml;
            EXPECT_LE(std::abs(p->point.x), bound) << xml;
            EXPECT_LE(std::abs(p->point.y), bound) << xml;
        }
    }
}

TEST_F(ParticlesTest, EmissionIsAtMostOnePerUpdateAndNeverAtFrequencyZero) {
    KC_PARTICLE_SYSTEM fast(nullptr);
    fast.setFrequency(100.0f);
    fast.start();
    // Frequency 100 is a 0.01 s period, shorter than the 1/60 s update, yet each update adds only
    // one particle: 1 + 10 = 11.
    EXPECT_EQ(fast.liveCount(), 1) << "the first particle is born in start";
    run(fast, 10);
    EXPECT_EQ(fast.liveCount(), 11);

    KC_PARTICLE_SYSTEM never(nullptr);
    never.setFrequency(0.0f);
    never.start();
    run(never, 10);
    // Frequency 0 gives no particle, not even from start.
    EXPECT_EQ(never.liveCount(), 0);

    KC_PARTICLE_SYSTEM capped(nullptr);
    capped.setFrequency(1000.0f);
    capped.maxCount = 3;
    capped.start();
    run(capped, 10);
    // maxCount holds the live count at 3 although ten updates could add more.
    EXPECT_EQ(capped.liveCount(), 3);
}

TEST_F(ParticlesTest, ADeadParticleIsDrawnOnceMoreThenRemoved) {
    KC_PARTICLE_SYSTEM system(nullptr);
    system.particleTemplate.lifetime = 0.5f;
    system.start();
    // stop right after start leaves only the one particle, so its ageing can be followed alone.
    system.stop();
    run(system, 2, 0.3f);
    ASSERT_EQ(system.liveCount(), 1);
    // A lifetime of 0.5 after two 0.3 s updates leaves life at 0.5 − 0.6 = −0.1, yet the particle
    // is still listed.
    EXPECT_LT(system.firstParticle()->life, 0.0f);
    // Bits 16–23 of the packed diffuse colour hold red.
    EXPECT_EQ((system.firstParticle()->point.diffuse >> 16) & 0xFFu, 0xFFu)
        << "red runs past the end colour and is clamped";
    system.draw();
    EXPECT_EQ(device.pointRuns().size(), 1u);
    // The update after the draw drops the dead particle.
    run(system, 1, 0.3f);
    EXPECT_EQ(system.liveCount(), 0);
}

TEST_F(ParticlesTest, EmitForStartsAtTheNextUpdateAndStopsWhenItsTimeRunsOut) {
    KC_PARTICLE_SYSTEM system(nullptr);
    run(system, 5, 0.5f);  // idle for longer than a period
    // emitFor only arms the emitter; no particle appears until the next update, and the earlier
    // idle updates cause no burst.
    system.emitFor(1.0f);
    EXPECT_EQ(system.liveCount(), 0);
    run(system, 1, 0.5f);
    EXPECT_EQ(system.liveCount(), 1);
    run(system, 1, 0.5f);
    // Two 0.5 s updates use up the 1.0 s, so emission stops and duration returns to 0.
    EXPECT_FALSE(system.emitting);
    EXPECT_EQ(system.duration, 0.0f);
}

TEST_F(ParticlesTest, LoadingReadsItsKeysByTheirOwnRules) {
    G_PARTICLES p = loaded(R"(<p texture="spark" multiply="0" maxCount="12" gravity="5" frequency="4">
        <startColor>FF0000FF</startColor><lifetime>3</lifetime><startSize>2</startSize></p>)");
    EXPECT_EQ(p.textureName, "spark");
    // multiply="0" selects alpha blending instead of additive blending.
    EXPECT_EQ(p.system.state & RS::BLEND_ADDITIVE, 0u);
    EXPECT_NE(p.system.state & RS::BLEND_ALPHA, 0u);
    EXPECT_EQ(p.system.maxCount, 12);
    // gravity="5", a single number, comes out as the zero vector.
    EXPECT_EQ(p.system.gravity, glm::vec3(0, 0, 0));
    // frequency 4 becomes a period of 1 / 4 = 0.25 s.
    EXPECT_EQ(p.system.period, 0.25f);
    EXPECT_EQ(p.system.particleTemplate.lifetime, 3.0f);
    // The hex string FF0000FF gives full blue and full alpha and no red.
    EXPECT_EQ(p.system.startColor.b, 1.0f);
    EXPECT_EQ(p.system.startColor.r, 0.0f);
    EXPECT_EQ(p.system.startColor.a, 1.0f);
    EXPECT_EQ(p.system.endSize, 20.0f) << "keys not given keep their values";

    G_PARTICLES ignored = loaded(R"(<p maxCount="1" area="5"/>)");
    // Without a texture attribute the element is not read, so maxCount keeps its default of 8096.
    EXPECT_EQ(ignored.system.maxCount, 8096);
    EXPECT_TRUE(ignored.textureName.empty());
    G_PARTICLES emptyArea = loaded(R"(<p texture="t" area=""/>)");
    // An empty area string reads as 0.
    EXPECT_EQ(emptyArea.system.areaX0, 0.0f);
}

TEST_F(ParticlesTest, ExtendedParticlesGrowAndAZeroLifetimeLastsOneFrame) {
    G_PARTICLES p = loaded(R"(<p texture="t"><startSize>2</startSize><endSize>10</endSize><lifetime>0</lifetime></p>)");
    p.system.start();
    EXPECT_EQ(p.system.firstParticle()->point.size, 2.0f);
    run(p.system, 1, 0.1f);
    // With lifetime 0, the size after one update is still finite and the particle is already dead.
    EXPECT_TRUE(std::isfinite(p.system.firstParticle()->point.size));
    EXPECT_LT(p.system.firstParticle()->life, 0.0f);

    G_PARTICLES grow =
        loaded(R"(<p texture="t"><startSize>2</startSize><endSize>10</endSize><lifetime>1</lifetime></p>)");
    grow.system.start();
    grow.system.stop();
    run(grow.system, 2, 0.25f);
    // Lifetime 1 with 0.5 s elapsed puts the size halfway: 2 + (10 − 2) × 0.5 = 6.
    EXPECT_FLOAT_EQ(grow.system.firstParticle()->point.size, 6.0f);
}

TEST_F(ParticlesTest, DrawFlushesAndHandsTheListOverThroughTheTransform) {
    textures.define("spark", 8, 8);
    G_PARTICLES p = loaded(R"(<p texture="spark"/>)");
    p.acquireTexture();
    EXPECT_EQ(textures.references, 1);
    KS_TRANSFORM3_AUTO place;
    place.position = {100, 50, 0};
    p.system.transform = &place;
    p.system.start();
    G_SPRITE pending;
    pending.draw();  // an open batch the particles must not join
    // Drawing the particles flushes the sprite's open batch first, so the record holds one quad
    // batch and one point run.
    p.system.draw();
    ASSERT_EQ(device.batches().size(), 1u);
    ASSERT_EQ(device.pointRuns().size(), 1u);
    // The particle born at the origin is moved by the transform's x of 100.
    EXPECT_EQ(device.pointRuns()[0].points[0].x, 100.0f);
    EXPECT_EQ(device.pointRuns()[0].texture->width, 8);
    // A copy starts with no particles and with the device's default texture, not the acquired one.
    G_PARTICLES copy(p);
    EXPECT_EQ(copy.system.liveCount(), 0);
    EXPECT_EQ(copy.system.texture, device.defaultTexture());
    p.releaseTexture();
    EXPECT_EQ(textures.references, 0);
}

}  // namespace
}  // namespace KAD::test
