// The timed things of the play scene: bonus coins that credit when they land,
// the hint that flies to its cell, and delayed messages. Headless, on the
// recording device.
#include "PlayViewFixture.h"

#include "engine/frame/KEngineGlobals.h"
#include "game/gameplay/gcBot_Message.h"
#include "game/gameplay/gcFlyingBonuses.h"
#include "game/gameplay/gcHintFlight.h"
#include "tests/engine/graphics/GraphicsFixture.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

using namespace nonograms;

namespace {

// A 4-frame coin at 8 fps plays 0.5 s on its cell; from (0, 400) to the end
// point (300, 0) is 500 pixels, 5 s at 100 pixels per second.
const char* const BONUS = R"(<bonus_effect speed="100" deflection="-40" endpos="300 0">
  <font fntName="unregistered"><motion time="1" start="0 -20" endoffset="0 -30"/></font>
  <particles_follow texture="spark" frequency="20" lifetime="0.5"/>
</bonus_effect>)";

const char* const COIN = R"(<a TEXTURE="coin"><ANIMATION grid="4 1" frames="4" fps="8" loop="false"/></a>)";

// The hint rests at (100, 100); to (400, 500) is 500 pixels, 2 s at 250.
const char* const HINT_FLY = R"(<hint_fly deflection1="-50" deflection2="30" speed="250">
  <particles_follow texture="spark" frequency="30" lifetime="0.5"/>
  <particles_finish texture="spark" frequency="60" lifetime="0.5" area="10"/>
</hint_fly>)";

const char* const HINT = R"(<a TEXTURE="hint"><POS>100 100</POS><ANIMATION grid="2 1" frames="2" fps="10"/></a>)";

pugi::xml_node parse(pugi::xml_document& document, const char* xml) {
    return document.load_string(xml) ? document.first_child() : pugi::xml_node();
}

struct Wallet {
    std::vector<int> credits;
    gcFlyingBonuses* closeOnLanding = nullptr;
    void credit(int amount) {
        credits.push_back(amount);
        if (closeOnLanding != nullptr) closeOnLanding->clear();
    }
    KAD::Closure<void(int)> closure() { return KAD::Closure<void(int)>(this, &Wallet::credit); }
};

struct Arrivals {
    std::vector<gcElement*> cells;
    void arrived(gcElement* cell) { cells.push_back(cell); }
    KAD::Closure<void(gcElement*)> closure() { return KAD::Closure<void(gcElement*)>(this, &Arrivals::arrived); }
};

class FlightTest : public KAD::test::GraphicsTest {
protected:
    FlightTest() {
        textures.define("coin", 128, 32);
        textures.define("hint", 64, 32);
        textures.define("spark", 16, 16);
        coin.load(parse(coinDocument, COIN));
        hint.load(parse(hintDocument, HINT));
        cell.transform.position = {0.0f, 400.0f, 0.0f};
        target.transform.position = {400.0f, 500.0f, 0.0f};
    }
    // Updates of 0.25 s, drawn as the scene draws them.
    template <class Flights>
    void step(Flights& flights, int updates) {
        KAD::gFrameDelta = 0.25f;
        for (int i = 0; i < updates; ++i) {
            flights.update();
            flights.draw();
        }
    }

    pugi::xml_document coinDocument, hintDocument, document;
    KAD::G_ANIMATION coin, hint;
    KAD::KCFontRegistry fonts;
    gcElement cell, target;
};

class BonusFlightTest : public FlightTest {
protected:
    BonusFlightTest() { EXPECT_EQ(bonuses.load(parse(document, BONUS), coin, fonts), ""); }
    gcFlyingBonuses bonuses;
    Wallet wallet;
};

}  // namespace

// 0.5 s on the cell, then 5 s of flight: the amount is credited once, in the
// update in which the coin lands, and the text then fades out in 1 s.
TEST_F(BonusFlightTest, CreditsOnceWhenTheCoinLands) {
    bonuses.start(cell, 25, wallet.closure());
    step(bonuses, 21);
    EXPECT_TRUE(wallet.credits.empty());
    step(bonuses, 1);
    EXPECT_EQ(wallet.credits, (std::vector<int>{25}));
    EXPECT_FALSE(bonuses.empty());
    step(bonuses, 6);
    EXPECT_EQ(wallet.credits, (std::vector<int>{25}));
    EXPECT_TRUE(bonuses.empty());
}

TEST_F(BonusFlightTest, TwoBonusesLandIndependently) {
    bonuses.start(cell, 10, wallet.closure());
    step(bonuses, 4);
    bonuses.start(cell, 20, wallet.closure());
    step(bonuses, 18);
    EXPECT_EQ(wallet.credits, (std::vector<int>{10}));
    step(bonuses, 4);
    EXPECT_EQ(wallet.credits, (std::vector<int>{10, 20}));
}

// A closed level: every flight stops and nothing is credited afterwards,
// also when the close comes from the credit of a landing coin.
TEST_F(BonusFlightTest, ClearCreditsNothing) {
    bonuses.start(cell, 10, wallet.closure());
    step(bonuses, 10);
    bonuses.clear();
    EXPECT_TRUE(bonuses.empty());
    step(bonuses, 40);
    EXPECT_TRUE(wallet.credits.empty());

    wallet.closeOnLanding = &bonuses;
    bonuses.start(cell, 10, wallet.closure());
    bonuses.start(cell, 20, wallet.closure());
    step(bonuses, 40);
    EXPECT_EQ(wallet.credits, (std::vector<int>{10}));
    EXPECT_TRUE(bonuses.empty());
}

// A won level: everything in the air is credited at once, and the coins
// credit nothing again when they land.
TEST_F(BonusFlightTest, LandAllCreditsEverythingOnce) {
    bonuses.start(cell, 10, wallet.closure());
    step(bonuses, 1);
    bonuses.start(cell, 20, wallet.closure());
    step(bonuses, 5);
    bonuses.landAll();
    EXPECT_EQ(wallet.credits, (std::vector<int>{10, 20}));
    bonuses.landAll();
    step(bonuses, 40);
    EXPECT_EQ(wallet.credits, (std::vector<int>{10, 20}));
    EXPECT_TRUE(bonuses.empty());
}

// The landed coin turns into "+amount", drawn with the template's font.
TEST_F(BonusFlightTest, TemplateReadsTheFlightAndTheText) {
    const GG_EFFECT_BONUS& model = bonuses.bonusTemplate();
    EXPECT_EQ(model.animation.frameCount(), 4);
    EXPECT_EQ(model.textTransform.position, glm::vec3(0.0f, -20.0f, 0.0f));
    EXPECT_FALSE(model.textShown);
    EXPECT_FLOAT_EQ(model.trail.system.areaX0, -500.0f);
    EXPECT_EQ(model.textStyle.font, nullptr);  // an unregistered font leaves the text undrawn
}

// Numbers out of range refuse the template; a missing element reads nothing
// and coins still fly, for the movers' default second.
TEST_F(FlightTest, BonusTemplateChecksItsNumbers) {
    for (const char* xml : {R"(<b speed="0"/>)", R"(<b speed="-100"/>)", R"(<b speed="nan"/>)", R"(<b speed="inf"/>)",
                            R"(<b speed="1e9"/>)", R"(<b><font><motion time="7200"/></font></b>)",
                            R"(<b><font><motion time="-1"/></font></b>)"}) {
        pugi::xml_document document;
        gcFlyingBonuses bonuses;
        EXPECT_NE(bonuses.load(parse(document, xml), coin, fonts), "") << xml;
    }
    gcFlyingBonuses bonuses;
    EXPECT_EQ(bonuses.load(pugi::xml_node(), coin, fonts), "");
    Wallet wallet;
    bonuses.start(cell, 5, wallet.closure());
    KAD::gFrameDelta = 0.25f;
    for (int i = 0; i < 12; ++i) bonuses.update();
    EXPECT_EQ(wallet.credits, (std::vector<int>{5}));
}

namespace {

class HintFlightTest : public FlightTest {
protected:
    HintFlightTest() { EXPECT_EQ(flight.load(parse(document, HINT_FLY), hint), ""); }
    gcHintFlight flight;
    Arrivals arrivals;
};

}  // namespace

// At a third and two thirds of the way, moved up and down by the deflections.
TEST_F(HintFlightTest, ControlPointsLieOnTheWayWithTheirDeflections) {
    const auto [first, second] = flight.controlPoints({100.0f, 100.0f, 0.0f}, {400.0f, 500.0f, 0.0f});
    EXPECT_NEAR(first.x, 199.0f, 1e-3f);
    EXPECT_NEAR(first.y, 232.0f - 50.0f, 1e-3f);
    EXPECT_NEAR(second.x, 298.0f, 1e-3f);
    EXPECT_NEAR(second.y, 364.0f + 30.0f, 1e-3f);
}

// 500 pixels at 250 per second: on the cell after 2 s, reported one update
// later with the burst started and the trail stopped.
TEST_F(HintFlightTest, ArrivesAfterTheStraightDistanceOverTheSpeed) {
    flight.start(target, arrivals.closure());
    EXPECT_TRUE(flight.busy());
    EXPECT_TRUE(flight.followEmitter().system.emitting);
    step(flight, 8);
    EXPECT_TRUE(arrivals.cells.empty());
    EXPECT_LT(glm::distance(flight.animation().transform->position, target.center()), 0.01f);
    step(flight, 1);
    EXPECT_EQ(arrivals.cells, (std::vector<gcElement*>{&target}));
    EXPECT_FALSE(flight.busy());
    EXPECT_TRUE(flight.finishEmitter().system.emitting);
    EXPECT_FALSE(flight.followEmitter().system.emitting);
    step(flight, 4);
    EXPECT_FALSE(flight.finishEmitter().system.emitting);  // a burst of 0.5 s
}

// Every flight starts where the file placed the hint, not where the last one ended.
TEST_F(HintFlightTest, EachFlightStartsFromHome) {
    flight.start(target, arrivals.closure());
    step(flight, 9);
    flight.start(cell, arrivals.closure());
    EXPECT_EQ(flight.animation().transform->position, glm::vec3(100.0f, 100.0f, 0.0f));
    step(flight, 20);
    EXPECT_EQ(arrivals.cells, (std::vector<gcElement*>{&target, &cell}));
}

// A closed level: the hint never lands on its cell and its particles go.
TEST_F(HintFlightTest, StopEndsTheFlightWithoutArriving) {
    flight.start(target, arrivals.closure());
    step(flight, 4);
    flight.stop();
    EXPECT_FALSE(flight.busy());
    EXPECT_FALSE(flight.followEmitter().system.emitting);
    EXPECT_EQ(flight.followEmitter().system.liveCount(), 0);
    step(flight, 20);
    EXPECT_TRUE(arrivals.cells.empty());

    flight.start(target, arrivals.closure());
    step(flight, 2);
    flight.start(cell, arrivals.closure());  // replaces the first flight
    step(flight, 30);
    EXPECT_EQ(arrivals.cells, (std::vector<gcElement*>{&cell}));
}

// An arrival may start the next flight at once.
TEST_F(HintFlightTest, ArrivalMayStartAnotherFlight) {
    struct Chain {
        gcHintFlight* flight = nullptr;
        gcElement* next = nullptr;
        int arrived = 0;
        void onArrived(gcElement*) {
            if (++arrived == 1) flight->start(*next, KAD::Closure<void(gcElement*)>(this, &Chain::onArrived));
        }
    } chain{&flight, &cell};
    flight.start(target, KAD::Closure<void(gcElement*)>(&chain, &Chain::onArrived));
    step(flight, 9);
    EXPECT_EQ(chain.arrived, 1);
    EXPECT_TRUE(flight.busy());
    step(flight, 20);
    EXPECT_EQ(chain.arrived, 2);
}

TEST_F(FlightTest, HintFlightChecksItsSpeed) {
    for (const char* xml : {R"(<h speed="0"/>)", R"(<h speed="-5"/>)", R"(<h speed="nan"/>)", R"(<h speed="1e12"/>)"}) {
        pugi::xml_document document;
        gcHintFlight flight;
        EXPECT_NE(flight.load(parse(document, xml), hint), "") << xml;
    }
}

namespace {

class MessageGame : public viewtest::ViewGame {
public:
    using ViewGame::ViewGame;
    void sendMessage(const std::string& text) override { sent.push_back(text); }
    std::vector<std::string> sent;
};

class MessageBotTest : public ::testing::Test {
protected:
    ~MessageBotTest() override {
        setGameAccess(nullptr);
        KAD::gFrameDelta = 0.0f;
    }
    void update(int updates) {
        KAD::gFrameDelta = 0.25f;
        for (int i = 0; i < updates; ++i) list.update();
    }
    KAD::KCFontRegistry fonts;
    MessageGame game{fonts};
    KAD::KCObjectList list;
};

}  // namespace

// Sent in the first update past its delay, never when added, and once only,
// also when finished early; it is gone one update after sending.
TEST_F(MessageBotTest, SendsOnceWhenItsDelayHasPassed) {
    list.add(std::make_unique<gcBot_Message>("gameplay::pause", 0.0f));
    list.add(std::make_unique<gcBot_Message>("gameplay::resume", 0.5f));
    EXPECT_TRUE(game.sent.empty());
    update(1);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"gameplay::pause"}));
    update(1);
    EXPECT_EQ(game.sent, (std::vector<std::string>{"gameplay::pause", "gameplay::resume"}));
    EXPECT_EQ(list.size(), 1);
    update(1);
    EXPECT_TRUE(list.empty());

    list.add(std::make_unique<gcBot_Message>("gameplay::control::hint::visible::true", 5.0f));
    list.broadcast(KAD::MSG::FINISH);
    EXPECT_EQ(game.sent.size(), 3U);
    update(30);
    EXPECT_EQ(game.sent.size(), 3U);
    EXPECT_TRUE(list.empty());
}
