/*
 * Tests KCObjectList's pass rules with Probe objects that log every message and their own
 * destruction. Objects that answer DONE are destroyed after the pass. Objects added during a pass
 * run in that same pass, and a clear during a pass waits until it ends. STOP ends the pass, and
 * the order is sorted by priority after the pass. The tests also cover update filters, broadcast,
 * pausing and runFront, and KCTimer firing once.
 */
#include "engine/bots/KCObjectList.h"
#include "engine/bots/KCTimer.h"
#include "engine/frame/KEngineGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace KAD::test {
namespace {

// Logs its name on every message and answers what its script says.
class Probe : public KC_BASE {
public:
    Probe(std::vector<std::string>& log, std::string tag, float prio = 0.0f) : log_(log) {
        name = std::move(tag);
        priority = prio;
    }
    ~Probe() override { log_.push_back("~" + name); }
    int message(int code, const glm::vec3&, std::intptr_t) override {
        // Message code 2 is what draw() sends, as the draw test's log shows, so it is tagged
        // ":draw".
        log_.push_back(name + (code == 2 ? ":draw" : ""));
        if (onMessage) return onMessage();
        return answer;
    }
    int answer = 0;
    std::function<int()> onMessage;

private:
    std::vector<std::string>& log_;
};

class ObjectListTest : public ::testing::Test {
protected:
    Probe* add(const std::string& tag, float prio = 0.0f) { return list.add(std::make_unique<Probe>(log, tag, prio)); }
    std::vector<std::string> log;
    KCObjectList list;
};

TEST_F(ObjectListTest, DoneDeletesTheObjectAndThePassGoesOn) {
    add("a");
    add("b")->answer = DONE;
    add("c");
    list.update();
    // "~b" comes after "c": an object that answers DONE is destroyed only when the pass is over.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "~b"}));
    EXPECT_EQ(list.size(), 2);
    log.clear();
    list.update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ObjectListTest, ObjectsAddedDuringAPassAreUpdatedInIt) {
    Probe* a = add("a");
    a->onMessage = [this, a] {
        // Clears its own action so that only the first pass adds "late".
        a->onMessage = nullptr;
        add("late");
        return 0;
    };
    list.update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST_F(ObjectListTest, ClearDuringAPassDeletesEverythingAfterThePassAndKeepsNewcomers) {
    add("a");
    Probe* b = add("b");
    add("c");
    b->onMessage = [this] {
        list.clear();  // b is still running here
        add("fresh");
        return 0;
    };
    list.update();
    // The clear from inside b's message stops c from being updated but lets the newcomer run. The
    // three old objects are destroyed after the pass, in list order, and only "fresh" is left.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "fresh", "~a", "~b", "~c"}));
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0)->name, "fresh");
}

TEST_F(ObjectListTest, StopEndsThePassAndSkipsTheSort) {
    add("low", 1);
    add("high", 5)->answer = STOP;
    add("never", 9);
    list.update();
    // The pass stops at the object that answered STOP, so "never" gets no message.
    EXPECT_EQ(log, (std::vector<std::string>{"low", "high"}));
    EXPECT_EQ(list.at(0)->name, "low");
}

TEST_F(ObjectListTest, BrokenOrderIsSortedAfterThePassAndDrawnLowestFirst) {
    add("p1", 1);
    add("p5", 5);
    add("p3", 3);
    list.update();
    list.update();
    list.filterMode = KCObjectList::ALWAYS;
    list.draw();
    // The first pass runs in insertion order, then sorts by priority. Later passes update the
    // highest priority first (5, 3, 1), while draw() goes lowest first (1, 3, 5).
    EXPECT_EQ(log, (std::vector<std::string>{"p1", "p5", "p3", "p5", "p3", "p1", "p1:draw", "p3:draw", "p5:draw"}));
    EXPECT_TRUE(list.drawing());
}

TEST_F(ObjectListTest, FiltersCompareLayersWithTheListValue) {
    const struct {
        int mode;
        std::vector<std::string> updated;
    } cases[] = {{KCObjectList::LESS_EQUAL, {"l1", "l2"}},   {KCObjectList::EQUAL, {"l2"}},
                 {KCObjectList::ALWAYS, {"l1", "l2", "l3"}}, {KCObjectList::GREATER_EQUAL, {"l2", "l3"}},
                 {KCObjectList::NOT_EQUAL, {"l1", "l3"}},    {99, {"l1", "l2", "l3"}}};
    for (std::uint8_t layer = 1; layer <= 3; ++layer) add("l" + std::to_string(layer))->updateLayer = layer;
    list.updateFilter = 2;
    for (const auto& c : cases) {
        log.clear();
        list.filterMode = c.mode;
        list.update();
        EXPECT_EQ(log, c.updated) << "mode " << c.mode;
    }
}

TEST_F(ObjectListTest, BroadcastReachesAllOrOneIdAndPausedListsDoNotUpdate) {
    add("a")->answer = 7;
    Probe* b = add("b");
    b->id = 42;
    b->answer = 9;
    // Sending to all reaches a and b and returns 9, as does sending to id 42, which reaches only
    // b. Id 5 matches nobody, so no message is sent and 0 comes back.
    EXPECT_EQ(list.broadcast(47), 9);
    EXPECT_EQ(list.broadcast(47, {}, 0, 42), 9);
    EXPECT_EQ(list.broadcast(47, {}, 0, 5), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
    list.paused = true;
    // A paused list sends no messages on update.
    list.update();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ObjectListTest, RunFrontPlaysObjectsOneAfterTheOther) {
    add("first")->answer = DONE;
    add("second")->answer = DONE;
    add("third");
    // runFront keeps messaging the front object and dropping it while it answers DONE, so all
    // three run in one call. It returns true while an object remains and false on an empty list.
    EXPECT_TRUE(list.runFront());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third", "~first", "~second"}));
    list.clear();
    EXPECT_FALSE(list.runFront());
}

TEST(TimerTest, FiresOnceWhenItsTimeIsUp) {
    int fired = 0;
    // A zero-time timer fires on its first update even when the frame time is zero, then goes
    // inactive and never fires again.
    KCTimer zero(0.0f, [&] { ++fired; });
    gFrameDelta = 0.0f;
    zero.message(MSG::UPDATE, {}, 0);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(zero.active);
    zero.message(MSG::UPDATE, {}, 0);
    EXPECT_EQ(fired, 1);

    KCTimer later(1.0f, [&] { ++fired; });
    gFrameDelta = 0.25f;
    later.message(MSG::UPDATE, {}, 0);
    // FINISH answers 0 and does not fire the 1 s timer by itself; the next update fires it.
    EXPECT_EQ(later.message(MSG::FINISH, {}, 0), 0);
    later.message(MSG::UPDATE, {}, 0);
    EXPECT_EQ(fired, 2);
    gFrameDelta = 0.0f;
}

}  // namespace
}  // namespace KAD::test
