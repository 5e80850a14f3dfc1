/*
 * Tests listeners and the two ways to post events to them: StaticBus, with one program-wide list
 * per event type, and EventBus objects, which each keep their own. The listeners append text to a
 * journal, and comparing the whole journal checks who was called, in which order and how often.
 * Subscriptions on the static bus outlive a test, so plain listener objects have to be taken off
 * before they are destroyed, either by the fixture's TearDown or at the end of the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventBus.h"
#include "framework/events/StaticBus.h"

using namespace Quorix::Framework;

namespace FrameworkTests {

struct EventPing : IEvent {
    explicit EventPing(int value) : value(value) {}
    int value;
};
struct EventPong : IEvent {};
// Only the bus tests below post these, so no other test's listeners can interfere.
struct EventSnapshot : IEvent {};
struct EventDestroy : IEvent {};
struct EventFail : IEvent {};

// Writes "<name>:<value>" for every event it hears.
class Hearer {
public:
    // Keeps a reference to the journal, which must therefore outlive the Hearer.
    Hearer(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void StaticBus_Ping(const EventPing& e) { _journal.push_back(_name + ":" + std::to_string(e.value)); }
    void StaticBus_PingAgain(const EventPing& e) { _journal.push_back(_name + "-again:" + std::to_string(e.value)); }
    void StaticBus_Pong(const EventPong&) { _journal.push_back(_name + ":pong"); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// A free function has no object to carry a journal, so FreePing writes through this pointer. SetUp
// must have set it before the first post, as it is used without a check.
std::vector<std::string>* s_freeJournal = nullptr;
void FreePing(const EventPing& e) { s_freeJournal->push_back("free:" + std::to_string(e.value)); }
// Never called; only its address matters, as a second function to compare with in the equality
// test.
void OtherFreePing(const EventPing&) {}

class StaticBusTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        s_freeJournal = &journal;
    }
    // One Unsubscribe removes one entry, and a call that finds none changes nothing, so three
    // rounds cover tests that subscribe the same method twice. It has to happen here, while a and
    // b still exist, because the static bus would go on holding their addresses.
    void TearDown() override {
        for (Hearer* h : {&a, &b}) {
            for (int i = 0; i < 3; ++i) StaticBus<EventPing>::Unsubscribe(h, &Hearer::StaticBus_Ping);
            StaticBus<EventPing>::Unsubscribe(h, &Hearer::StaticBus_PingAgain);
        }
        StaticBus<EventPing>::Unsubscribe(&FreePing);
        FrameworkTest::TearDown();
    }
    // Declared before a and b, which refer to it: members are built in this order and destroyed in
    // reverse.
    std::vector<std::string> journal;
    Hearer a{journal, "a"};
    Hearer b{journal, "b"};
};

// A derived listener reached through either its own or its base's pointer is the same target.
struct LoudHearer : Hearer {
    using Hearer::Hearer;
};

TEST(ListenerTest, EqualWhenFunctionAndTargetMatch) {
    std::vector<std::string> journal;
    Hearer a(journal, "a"), b(journal, "b");
    LoudHearer loud(journal, "loud");
    using L = Listener<const EventPing&>;
    struct Case {
        const char* name;
        L left, right;
        bool equal;
    };
    const Case cases[] = {
        {"same object and method", L(&a, &Hearer::StaticBus_Ping), L(&a, &Hearer::StaticBus_Ping), true},
        {"other object", L(&a, &Hearer::StaticBus_Ping), L(&b, &Hearer::StaticBus_Ping), false},
        {"other method", L(&a, &Hearer::StaticBus_Ping), L(&a, &Hearer::StaticBus_PingAgain), false},
        {"same free function", L(&FreePing), L(&FreePing), true},
        {"other free function", L(&FreePing), L(&OtherFreePing), false},
        {"free against member", L(&FreePing), L(&a, &Hearer::StaticBus_Ping), false},
        {"derived and base pointer", L(&loud, &Hearer::StaticBus_Ping),
         L(static_cast<Hearer*>(&loud), &Hearer::StaticBus_Ping), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.name;
}

// Subscribing twice makes two entries, not one. The free function between them shows that the
// second entry has its own place at the end.
TEST_F(StaticBusTest, DeliversInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    StaticBus<EventPing>::Subscribe(&a, &Hearer::StaticBus_Ping);
    StaticBus<EventPing>::Subscribe(&FreePing);
    StaticBus<EventPing>::Subscribe(&a, &Hearer::StaticBus_Ping);
    StaticBus<EventPing>::Post(EventPing(7));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:7", "free:7", "a:7"}));
}

TEST_F(StaticBusTest, UnsubscribingWithAFreshEqualListenerRemovesTheLastOccurrence) {
    StaticBus<EventPing>::Subscribe(&a, &Hearer::StaticBus_Ping);
    StaticBus<EventPing>::Subscribe(&b, &Hearer::StaticBus_Ping);
    StaticBus<EventPing>::Subscribe(&a, &Hearer::StaticBus_Ping);

    // Both entries of a are equal, so only the order tells which one went. Removing the first
    // would leave b in front and give "b:1", "a:1".
    StaticBus<EventPing>::Unsubscribe(Listener<const EventPing&>(&a, &Hearer::StaticBus_Ping));
    StaticBus<EventPing>::Post(EventPing(1));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));  // the earlier a stays first

    journal.clear();
    StaticBus<EventPing>::Unsubscribe(&a, &Hearer::StaticBus_Ping);
    StaticBus<EventPing>::Unsubscribe(&a, &Hearer::StaticBus_PingAgain);  // never subscribed: no change
    StaticBus<EventPing>::Post(EventPing(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:2"}));
}

// a listens to pings only, so the empty journal also shows that the pong was not delivered to the
// wrong list.
TEST_F(StaticBusTest, PostingATypeNobodyHearsReturnsAndOtherTypesStaySeparate) {
    StaticBus<EventPing>::Subscribe(&a, &Hearer::StaticBus_Ping);
    StaticBus<EventPong>::Post(EventPong{});
    EXPECT_TRUE(journal.empty());
}

// A listener that changes the list while a post runs: the post keeps the list it started with.
class Meddler {
public:
    explicit Meddler(std::vector<std::string>& journal) : _journal(journal) {}
    // Shrinks the list while the post is still running through it; the listeners after it must
    // neither be skipped nor called twice.
    void LeaveSelf(const EventSnapshot&) {
        _journal.push_back("leave-self");
        StaticBus<EventSnapshot>::Unsubscribe(this, &Meddler::LeaveSelf);
    }
    // Late joins during the post and must stay silent until the next one.
    void AddLate(const EventSnapshot&) {
        _journal.push_back("add-late");
        StaticBus<EventSnapshot>::Unsubscribe(this, &Meddler::AddLate);
        StaticBus<EventSnapshot>::Subscribe(this, &Meddler::Late);
    }
    // Removes a listener that the running post has not reached yet. Last is still called once,
    // because it was on the list when the post began.
    void RemoveLast(const EventSnapshot&) {
        _journal.push_back("remove-last");
        StaticBus<EventSnapshot>::Unsubscribe(this, &Meddler::RemoveLast);
        StaticBus<EventSnapshot>::Unsubscribe(this, &Meddler::Last);
    }
    void Last(const EventSnapshot&) { _journal.push_back("last"); }
    void Late(const EventSnapshot&) { _journal.push_back("late"); }

private:
    std::vector<std::string>& _journal;
};

TEST_F(StaticBusTest, ChangesDuringAPostCountFromTheNextPost) {
    // The first post calls all four although the list changes under it. Afterwards each of them
    // has been removed and only Late is subscribed, so the second post gives just "late".
    Meddler m(journal);
    StaticBus<EventSnapshot>::Subscribe(&m, &Meddler::LeaveSelf);
    StaticBus<EventSnapshot>::Subscribe(&m, &Meddler::AddLate);
    StaticBus<EventSnapshot>::Subscribe(&m, &Meddler::RemoveLast);
    StaticBus<EventSnapshot>::Subscribe(&m, &Meddler::Last);

    StaticBus<EventSnapshot>::Post(EventSnapshot{});
    EXPECT_EQ(journal, (std::vector<std::string>{"leave-self", "add-late", "remove-last", "last"}));

    journal.clear();
    StaticBus<EventSnapshot>::Post(EventSnapshot{});
    EXPECT_EQ(journal, (std::vector<std::string>{"late"}));
    // m is a local object, so its remaining subscription must go before it does.
    StaticBus<EventSnapshot>::Unsubscribe(&m, &Meddler::Late);
}

// A component whose listener destroys another listening component in the middle of a post.
class Destroyer : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> victim;
    std::vector<std::string>* journal = nullptr;
    // DestroyImmediate does its work before it returns, so the post continues with the victim
    // already gone.
    void StaticBus_Destroy(const EventDestroy&) {
        journal->push_back("destroyer");
        Engine::GameObject::DestroyImmediate(victim.get());
    }

protected:
    // Takes itself off the bus when destroyed, unlike Victim below.
    void OnDestroy() override { StaticBus<EventDestroy>::Unsubscribe(this, &Destroyer::StaticBus_Destroy); }
};
class Victim : public Engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    void StaticBus_Destroy(const EventDestroy&) { journal->push_back("victim"); }
    // Deliberately never unsubscribes: the bus must skip it once it is gone.
};

TEST_F(StaticBusTest, AListenerWhoseObjectWasDestroyedDuringThePostIsSkipped) {
    auto* destroyer = Engine::GameObject::Create("Destroyer")->AddComponent<Destroyer>();
    auto* victim = Engine::GameObject::Create("Victim")->AddComponent<Victim>();
    destroyer->journal = victim->journal = &journal;
    destroyer->victim = victim->gameObject();
    // The order matters: the destroyer has to be called first, so that the victim's turn comes
    // when it no longer exists.
    StaticBus<EventDestroy>::Subscribe(destroyer, &Destroyer::StaticBus_Destroy);
    StaticBus<EventDestroy>::Subscribe(victim, &Victim::StaticBus_Destroy);

    StaticBus<EventDestroy>::Post(EventDestroy{});  // the sanitizer catches a call into freed memory
    // The second post shows that the destroyed listener stays skipped later too, while the
    // destroyer is still called.
    StaticBus<EventDestroy>::Post(EventDestroy{});
    EXPECT_EQ(journal, (std::vector<std::string>{"destroyer", "destroyer"}));
}

class Thrower {
public:
    std::vector<std::string>* journal;
    void First(const EventFail&) { journal->push_back("first"); }
    void Throw(const EventFail&) { throw std::runtime_error("listener failed"); }
    void After(const EventFail&) { journal->push_back("after"); }
};

// The exception leaves Post and reaches the caller, so After, subscribed behind Throw, is not
// called.
TEST_F(StaticBusTest, AListenerFailureEndsThePostAndReachesThePoster) {
    Thrower t{&journal};
    StaticBus<EventFail>::Subscribe(&t, &Thrower::First);
    StaticBus<EventFail>::Subscribe(&t, &Thrower::Throw);
    StaticBus<EventFail>::Subscribe(&t, &Thrower::After);
    EXPECT_THROW(StaticBus<EventFail>::Post(EventFail{}), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    // The failure removed nobody from the list, and t is about to go out of scope, so all three
    // methods are unsubscribed by hand.
    for (auto method : {&Thrower::First, &Thrower::Throw, &Thrower::After}) StaticBus<EventFail>::Unsubscribe(&t, method);
}

// The same event type is posted on three separate buses, and each post must reach only its own
// listener. one and two need no unsubscribing, since their lists end with them; TearDown removes
// FreePing.
TEST_F(StaticBusTest, BusObjectsAreIndependentOfEachOtherAndOfTheStaticBus) {
    EventBus one, two;
    one.Subscribe<EventPing>(&a, &Hearer::StaticBus_Ping);
    two.Subscribe<EventPing>(&b, &Hearer::StaticBus_Ping);
    StaticBus<EventPing>::Subscribe(&FreePing);

    one.Post(EventPing(1));
    two.Post(EventPing(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:2"}));

    journal.clear();
    StaticBus<EventPing>::Post(EventPing(3));
    EXPECT_EQ(journal, (std::vector<std::string>{"free:3"}));
}

TEST_F(StaticBusTest, BusSubscriptionsGoThroughTheReadOnlySideAndDieWithTheBus) {
    auto bus = std::make_unique<EventBus>();
    // The same bus seen as an interface for listening only; not to be used once bus is reset
    // below.
    IReadOnlyEventBus& listening = *bus;
    listening.Unsubscribe<EventPing>(&a, &Hearer::StaticBus_Ping);  // no entry yet: nothing happens
    bus->Post(EventPing(0));                                        // nobody subscribed: nothing happens
    listening.Subscribe<EventPing>(&a, &Hearer::StaticBus_Ping);
    listening.Subscribe<EventPing>(&a, &Hearer::StaticBus_Ping);
    // Two subscriptions less one leave a single entry, so the post gives one "a:1".
    listening.Unsubscribe<EventPing>(&a, &Hearer::StaticBus_Ping);
    static_cast<IEventBus&>(*bus).Post(EventPing(1));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));

    // A bus made after the first one died, quite possibly at the same address, starts with no listeners.
    bus.reset();
    // If listeners were filed under the bus's address and outlived it, a new bus at that address
    // would inherit a, and the journal would gain "a:2".
    auto next = std::make_unique<EventBus>();
    next->Post(EventPing(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));
}

}  // namespace FrameworkTests
