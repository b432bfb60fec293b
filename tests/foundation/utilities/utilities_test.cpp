/*
 * Pins down the small helpers the game shares: percentages and chances, log lines, short texts,
 * the shuffle, the byte mask, scroll positions and singletons. Much of what is expected is a quirk
 * that callers may rely on, such as truncation or a shuffle with one fixed place. The tests are
 * independent of each other; those for scrolling and singletons build nodes in the scene of the
 * test engine.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_rect.h"
#include "foundation/foundation.h"
#include "foundation/utilities/encypt.h"
#include "foundation/utilities/scene_singleton.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, PercentagesTruncateAndSaturate) {
    constexpr uint64_t largest = std::numeric_limits<uint64_t>::max();
    // Amend gives only the change, here 150 less, while Amended gives the value with the change
    // applied.
    EXPECT_EQ(1000 + _Expand::Amend(uint64_t{1000}, -15), 850);
    // Half of 7 is cut to 3 for a uint64_t but stays 3.5 for an int, so the type of the argument
    // decides the result.
    EXPECT_EQ(_Expand::Amend(uint64_t{7}, 50), 3);
    EXPECT_EQ(_Expand::Amend(7, 50), 3.5f);
    // Taking 150 percent from 1000 would give -500 and stops at 0. Adding 300 percent to half the
    // range would give about twice the range and stops at the largest value.
    EXPECT_EQ(_Expand::Amended(1000, -150), 0);
    EXPECT_EQ(_Expand::Amended(largest / 2, 300), largest);
}

TEST_F(UtilitiesTest, ChancesCountWholePercents) {
    int hits = 0;
    for (int i = 0; i < 5000; ++i) {
        // A chance of half a percent never hits, just like 0, and 100 never misses.
        ASSERT_TRUE(!_Expand::RA(0) && !_Expand::RA(0.5f) && _Expand::RA(100));
        hits += _Expand::RA(30);
    }
    // The count of hits has a standard deviation of about 32, so the margin of 100 is roughly
    // three of them.
    EXPECT_NEAR(hits, 1500, 100);
}

TEST_F(UtilitiesTest, LogLinesAreRichText) {
    _QelLog::PrintBlue(7, "seven");
    _QelLog::Warning(OreEnum::GoldOre, "");
    // A null first value ends the line, so the text after it is not logged, whereas IsNotNull
    // below does add its reason.
    _QelLog::PrintRed(nullptr, "dropped");
    EXPECT_FALSE(_QelLog::IsNotNull(Ref<Node>(), "why"));
    const std::string null = "<color=#808080>String</color><color=#FF8080> is Null !</color>";
    const std::string arrow = "<color=#FFFFFF>   <=  </color>";
    EXPECT_THAT(logLines, ElementsAre("<color=#808080>Integer</color><color=#0080FF>7</color>" + arrow +
                                          "<color=#0080FF>seven</color>",
                                      "<color=#808080>String</color><color=#FFFF80>WARNING:  GoldOre </color>", null,
                                      null + arrow + "<color=#FFFFFF>why</color>"));
    EXPECT_EQ(_QelLog::GetVarName<&UserData::RewardPool_Jade>(), "RewardPool_Jade");
}

TEST_F(UtilitiesTest, SmallTexts) {
    EXPECT_EQ(_Expand::AddSize("x", 30), "<size=#30>x</size>");
    // Hours run on past a day here. DealTime shows hours only when there are some: 309 seconds are
    // 05:09, and 3600 more make it 01:05:09.
    EXPECT_EQ(ClockText(100 * 3600 + 65), "100:01:05");
    EXPECT_EQ(GameSet::DealTime(309), "05:09");
    EXPECT_EQ(GameSet::DealTime(3909), "01:05:09");
    // The shape is that of a random UUID: the third group starts with 4 and the fourth with 8, 9,
    // a or b.
    EXPECT_THAT(GameSet::GetID(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST_F(UtilitiesTest, TheShuffleLeavesTheFirstItemLast) {
    for (int i = 0; i < 20; ++i) {
        const std::vector shuffled = _Expand::RandomSort(std::vector{1, 2, 3, 4});
        EXPECT_THAT(shuffled, testing::UnorderedElementsAre(1, 2, 3, 4));
        // The order is not uniformly random, as the first item always ends up at the back.
        EXPECT_EQ(shuffled.back(), 1);
    }
}

TEST_F(UtilitiesTest, TheMaskUndoesItself) {
    const std::vector<uint8_t> plain{1, 2, 3, 4, 5};
    std::vector<uint8_t> bytes = plain;
    Encypt::DealData(bytes);
    EXPECT_NE(bytes, plain);
    // The same call masks and unmasks, in place, so an odd number of calls leaves the bytes
    // masked.
    Encypt::DealData(bytes);
    EXPECT_EQ(bytes, plain);
}

TEST_F(UtilitiesTest, TheScrollPositionBringsAChildIntoView) {
    Node& node = Build(R"(<node component="ScrollRect"><node id="viewport" size="100 300">
        <column id="content" size="100 1300" spacing="10"><node size="100 90" repeat="13"/></column></node></node>)");
    ScrollRect& list = *node.Get<ScrollRect>();
    const auto position = [&](int child, bool inverse) {
        return _Expand::GetScrollViewNormalizedPositionOnlyOne(list, child, inverse, 50);
    };
    // The content can scroll by 1300 - 300 = 1000, and child 2 starts at 2 * (90 + 10) = 200. The
    // margin of 50 gives 1 - 250 / 1000 = 0.75 inverted and 150 / 1000 = 0.15 otherwise. Child 12
    // would go past the end, so its position stops at 0.
    EXPECT_FLOAT_EQ(position(2, true), 0.75f);
    EXPECT_FLOAT_EQ(position(2, false), 0.15f);
    EXPECT_EQ(position(12, true), 0);
    list.horizontal = true;
    EXPECT_EQ(position(12, true), 1);
    EXPECT_EQ(Logged("ERROR"), 1);
}

// A type used by this test alone, so that no other singleton's instance is involved.
struct Lone : S_MonoSingleton<Lone> {
    void Initialize() override { isInitialized = true; }
    bool isInitialized = false;
};

TEST_F(UtilitiesTest, ASecondSingletonDestroysItselfAndLeavesTheFirst) {
    Node& root = App<Scene>().Root();
    const Ref<Lone> first = root.AddChild("first").Add<Lone>();
    const Ref<Lone> second = root.AddChild("second").Add<Lone>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Lone::Instance() == first && first->isInitialized);
    // Once the first is gone there is no instance at all; the destroyed second one does not take
    // its place.
    first->Destroy();
    Frames(1);
    EXPECT_FALSE(Lone::Instance());
}

}  // namespace

}  // namespace ember
