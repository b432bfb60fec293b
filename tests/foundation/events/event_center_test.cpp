/*
 * Checks the event center through small listeners that append a letter to a shared string, so the
 * string shows who was called and in what order. The tests register them under one event code,
 * broadcast it, and change the list between or during broadcasts. They rely on a subscription
 * ending with its object, since listeners are still registered when a test returns.
 */
#include "foundation/events/event_center.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using EventCenterTest = EngineTest;

constexpr EventCode code = EventCode::OnMainTimerTrigger;

// Keeps the test's string by reference, so the string must be declared before the ears and outlive
// them.
struct Ear : Object {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() {
        heard += name;
        // Runs after the name is noted, so a call whose action throws or edits the list still
        // leaves its trace. Ears that do nothing more leave the action empty.
        Invoke(then);
    }
    void Shout() const { heard += '!'; }
    void HearFlag(bool flag) { heard += flag ? '1' : '0'; }
    // Counts the name as a number and writes the sum back through e, so the next listener starts
    // from it.
    int Sum(int a, const int& b, int c, int d, int& e) const { return e = a + b + c + d + e + name; }
    void Add() { _EventCenter::AddListener(code, this, &Ear::Hear); }
    void Remove() { _EventCenter::RemoveListener(code, this, &Ear::Hear); }
    using Object::MarkDestroyed;

    std::string& heard;
    char name;
    Action then;
};

TEST_F(EventCenterTest, CallsInOrderAndRemovesTheLastEqualPair) {
    std::string heard;
    Ear a(heard, 'a'), b(heard, 'b'), stranger(heard, 's');
    a.Add(), b.Add(), a.Add();
    _EventCenter::AddListener(code, &a, &Ear::Shout);
    _EventCenter::Broadcast(code);
    // The list is a, b, a and the shout, heard as "aba!". Removing a takes the third entry and
    // leaves "ab!", where taking the first would give "ba!". The stranger was never added, and its
    // removal changes nothing.
    a.Remove(), stranger.Remove();
    _EventCenter::Broadcast(code);
    EXPECT_EQ(heard, "aba!ab!");
}

TEST_F(EventCenterTest, ABroadcastSeesTheListAsItStood) {
    std::string heard;
    Ear a(heard, 'a'), b(heard, 'b'), c(heard, 'c');
    // b is removed before its turn yet still hears this broadcast, and c hears only the next one:
    // "ab", then "c".
    a.then = [&] { a.Remove(), b.Remove(), c.Add(); };
    a.Add(), b.Add();
    _EventCenter::Broadcast(code);
    _EventCenter::Broadcast(code);
    EXPECT_EQ(heard, "abc");
}

TEST_F(EventCenterTest, ASubscriptionEndsWithItsObjectEvenInMidBroadcast) {
    std::string heard;
    Ear a(heard, 'a'), destroyed(heard, 'd');
    auto freed = std::make_unique<Ear>(heard, 'f');
    a.Add(), destroyed.Add(), freed->Add();
    // Unlike a listener that was merely removed, a destroyed or freed one is skipped within the
    // running broadcast.
    a.then = [&] { destroyed.MarkDestroyed(), freed.reset(); };
    _EventCenter::Broadcast(code);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(_EventCenter::ListenerCount(), 1);
}

TEST_F(EventCenterTest, TheFirstListenerFixesTheTypeUntilTheLastOneLeaves) {
    std::string heard;
    Ear a(heard, 'a');
    const auto addFlag = [&] { _EventCenter::AddListener(code, &a, &Ear::HearFlag); };
    const auto refused = [](const char* text) { return ThrowsMessage<EventError>(HasSubstr(text)); };
    _EventCenter::Broadcast(code);
    EXPECT_THAT([&] { a.Remove(); }, refused("移除监听错误：没有事件码OnMainTimerTrigger"));

    a.Add();
    EXPECT_THAT(addFlag, refused("添加不同类型的委托"));
    EXPECT_THAT([] { _EventCenter::Broadcast(code, true); }, refused("广播事件错误"));
    EXPECT_THAT([&] { _EventCenter::RemoveListener(code, &a, &Ear::HearFlag); }, refused("移除不同类型的委托"));
    // The refused calls above must have left the list as it was, so a still hears this.
    _EventCenter::Broadcast(code);

    a.Remove();
    addFlag();
    _EventCenter::Broadcast(code, true);
    EXPECT_EQ(heard, "a1");
}

TEST_F(EventCenterTest, AMillionListenersComeAndGoInOrder) {
    // Each add once looked through every listener, which took hours for these.
    constexpr int count = 1'000'000;
    std::string heard, expected;
    std::vector<std::unique_ptr<Ear>> ears;
    for (int i = 0; i < count; ++i) {
        ears.push_back(std::make_unique<Ear>(heard, static_cast<char>('a' + i % 26)));
        ears.back()->Add();
        if (i % 3 != 0) expected += ears.back()->name;
    }
    for (size_t i = 0; i < ears.size(); i += 3) ears[i].reset();
    _EventCenter::Broadcast(code);
    EXPECT_EQ(heard, expected);
    // Indices 0, 3 and so on up to 999999 are freed, which is 1000002 / 3 = 333334 ears, so 666666
    // remain.
    EXPECT_EQ(_EventCenter::ListenerCount(), count - (count + 2) / 3);

    // Listeners that are gone, though never removed, no longer fix the type.
    ears.clear();
    Ear flag(heard, 'f');
    _EventCenter::AddListener(code, &flag, &Ear::HearFlag);
    _EventCenter::Broadcast(code, true);
    EXPECT_EQ(heard.back(), '1');
}

TEST_F(EventCenterTest, AListenersErrorStopsTheRest) {
    std::string heard;
    Ear a(heard, 'a'), b(heard, 'b');
    a.then = [] { throw std::runtime_error("no"); };
    a.Add(), b.Add();
    EXPECT_THROW(_EventCenter::Broadcast(code), std::runtime_error);
    EXPECT_EQ(heard, "a");
}

TEST_F(EventCenterTest, GivesTheLastAnswerAndPassesReferences) {
    std::string heard;
    Ear a(heard, 1), b(heard, 2);
    int total = 0;
    EXPECT_FALSE(_EventCenter::Broadcast_Return(code, 1, 2, 3, 4, total).has_value());
    _EventCenter::AddListener_Return(code, &a, &Ear::Sum);
    _EventCenter::AddListener_Return(code, &b, &Ear::Sum);
    // a makes 1 + 2 + 3 + 4 + 0 + 1 = 11 of total, and b then 10 + 11 + 2 = 23.
    EXPECT_EQ(std::any_cast<int>(_EventCenter::Broadcast_Return(code, 1, 2, 3, 4, total)), 23);
    EXPECT_EQ(total, 23);
}

}  // namespace

}  // namespace ember
