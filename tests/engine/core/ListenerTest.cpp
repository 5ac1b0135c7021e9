/*
 * Tests KCListenerList. Listeners register one handler per event code through a Closure of a fixed
 * signature. notifyAll calls the handlers whose signature matches the arguments, in the order the
 * listeners were added. Adds and removes made during a notification take effect only when the
 * outermost notification ends, and removed listeners are skipped at once. Posted events wait until
 * dispatch(). Probe's one-shot `during` action lets a handler change the list while it is
 * notifying.
 */
#include "engine/core/KCListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using KAD::Closure;
using KAD::gListener;
using KAD::KCListenerList;

// Event codes used only inside these tests.
constexpr int PING = 1;
constexpr int NAMED = 2;

// A listener that logs what it hears and can run a scripted action from inside
// a handler, to act on the list while it notifies.
struct Probe : gListener {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> during;

    Probe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {
        registerHandler(PING, Closure<void()>(this, &Probe::onPing));
        registerHandler(NAMED, Closure<void(std::string)>(this, &Probe::onNamed));
    }
    void onPing() {
        log->push_back(name);
        // std::exchange clears the action before calling it, so it runs only once, even when a
        // nested notification reaches this handler again.
        if (during) std::exchange(during, nullptr)();
    }
    void onNamed(std::string text) { log->push_back(name + ":" + text); }
    void onOther() { log->push_back(name + ":other"); }
};

struct ListenerListTest : ::testing::Test {
    std::vector<std::string> log;
    KCListenerList list;
    Probe a{"a", &log}, b{"b", &log}, c{"c", &log};
};

TEST_F(ListenerListTest, NotifiesInRegistrationOrderAndIgnoresDuplicates) {
    list.add(&b);
    list.add(&a);
    list.add(&b);
    list.notifyAll(PING);
    // Adding b a second time changes nothing; it keeps its first place.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST_F(ListenerListTest, HandlersOnlyRunForTheirOwnSignature) {
    list.add(&a);
    list.notifyAll(NAMED, std::string("x"));
    // Arguments must match the handler's signature exactly. An int, no arguments, or a string sent
    // to the no-argument handler are all skipped without a call.
    list.notifyAll(NAMED, 5);  // wrong argument type
    list.notifyAll(NAMED);     // no arguments
    list.notifyAll(PING, std::string("y"));
    list.notifyAll(99);  // no handler at all
    EXPECT_EQ(log, (std::vector<std::string>{"a:x"}));
}

TEST_F(ListenerListTest, AHandlerRegisteredTwiceKeepsTheFirst) {
    // PING already has a handler from the constructor, so this second registration is ignored.
    a.registerHandler(PING, Closure<void()>(&a, &Probe::onOther));
    list.add(&a);
    list.notifyAll(PING);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(ListenerListTest, AListenerAddedDuringANotificationHearsOnlyTheNextOne) {
    list.add(&a);
    a.during = [&] { list.add(&b); };
    list.notifyAll(PING);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    list.notifyAll(PING);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(ListenerListTest, AListenerRemovedDuringANotificationIsNotCalledAgain) {
    list.add(&a);
    list.add(&b);
    list.add(&c);
    // b is removed during the notification: it is skipped for the rest of that pass, contains() is
    // false straight away, and later notifications leave it out.
    a.during = [&] { list.remove(&b); };
    list.notifyAll(PING);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(list.contains(&b));
    list.notifyAll(PING);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "a", "c"}));
}

TEST_F(ListenerListTest, RemoveThenAddDuringANotificationKeepsTheListener) {
    list.add(&a);
    list.add(&b);
    // A remove followed by an add within one notification cancels out: b still hears the current
    // notification and stays in the list.
    a.during = [&] {
        list.remove(&b);
        list.add(&b);
    };
    list.notifyAll(PING);
    list.notifyAll(PING);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(ListenerListTest, NestedNotificationsApplyChangesOnlyWhenTheOuterEnds) {
    list.add(&a);
    list.add(&b);
    a.during = [&] {
        list.add(&c);
        list.notifyAll(NAMED, std::string("inner"));
    };
    list.notifyAll(PING);
    // The inner notification reaches a and b but not c, which is still pending, and a's cleared
    // action does not run again. The outer notification then carries on with b, and c joins when
    // it ends.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a:inner", "b:inner", "b"}));
    EXPECT_TRUE(list.contains(&c));
}

// A handler may free what the sender handed in (a reset emptying the list
// being reported); the listeners after it still get the arguments as sent.
TEST_F(ListenerListTest, LaterListenersKeepArgumentsThatAHandlerFreed) {
    // Long enough to sit on the heap. The first listener frees it, yet a still gets the full text,
    // so notifyAll keeps its own copy of the arguments.
    auto sent = std::make_unique<std::string>("a text too long to be kept inside the string object");
    struct Freer : gListener {
        std::unique_ptr<std::string>* owned;
        explicit Freer(std::unique_ptr<std::string>* o) : owned(o) {
            registerHandler(NAMED, Closure<void(std::string)>(this, &Freer::onNamed));
        }
        void onNamed(std::string) { owned->reset(); }
    } freer(&sent);
    list.add(&freer);
    list.add(&a);
    list.notifyAll(NAMED, *sent);
    EXPECT_EQ(log, (std::vector<std::string>{"a:a text too long to be kept inside the string object"}));
}

TEST_F(ListenerListTest, PostedEventsWaitForDispatchAndArriveInOrder) {
    list.add(&a);
    list.post(PING);
    // Posted events wait for dispatch() and keep their order; a NAMED event posted with no
    // arguments reaches nobody.
    list.post(NAMED);  // the string handler does not take "no arguments"
    list.post(PING);
    EXPECT_TRUE(log.empty());
    list.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
    EXPECT_FALSE(list.hasPosted());
}

TEST_F(ListenerListTest, AnEventPostedDuringDispatchIsDeliveredAtTheNextOne) {
    list.add(&a);
    list.add(&b);
    // An event posted during dispatch() is queued for the next dispatch(). The third dispatch()
    // has nothing left to deliver.
    a.during = [&] { list.post(PING); };
    list.post(PING);
    list.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(list.hasPosted());
    list.dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
    list.dispatch();
    EXPECT_EQ(log.size(), 4u);
}

}  // namespace
