/*
 * Plays a battle with no enemies and checks what ItemCreater puts into it: effects, damage numbers
 * and flying reward icons. The tests count or read the children of its one parent node, then let
 * time pass to see which of them go. Rewards are also followed into the user's data, where they
 * must arrive in full.
 */
#include "battle/effects/item_creater.h"

#include <gmock/gmock.h>

#include "battle/battle_test.h"
#include "battle/effects/rising_text.h"
#include "foundation/foundation.h"
#include "ui/dialogs/reward_group_panel.h"

namespace ember {
namespace {

using RewardEnum = MatterAwardData::RewardEnum;

class Effects : public BattleTest {
protected:
    // Enemy health bars hang from the same parent and go only at a physics step after Clear, so
    // without the wait they could be counted by Spawned.
    void StartOnAnEmptyField() {
        StartBattle(1, 1);
        Enemies().Clear();
        Wait(3);
    }
    static size_t Spawned() { return ItemCreater::parent().ChildCount(); }
    // Keeps the order of the children, so the older number is expected first.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> numbers;
        for (const auto& child : ItemCreater::parent().Children()) {
            if (const auto* number = child->Get<DamageTextObj>()) numbers.push_back(number->text->GetText());
        }
        return numbers;
    }
};

TEST_F(Effects, TheSettingsLeaveOutOnlyWhatIsDecoration) {
    StartOnAnEmptyField();
    for (const bool isOn : {true, false}) {
        User().setData.effect = User().setData.damageText = isOn;
        ItemCreater::CreatAttackEff({0, 0});
        ItemCreater::CreatSmokeEff({0, 0});
        ItemCreater::CreatClickEff({0, 0});
        ItemCreater::CreatCompeletEff();
        ItemCreater::CreatDamageText({0, 0}, 1, false);
        ItemCreater::CreatHuo_EFF({0, 0});
        EXPECT_EQ(Spawned(), isOn ? 6u : 1u);
        // Everything must be gone by now, or the second round, with the settings off, would not
        // count from zero.
        Wait(5);
        EXPECT_EQ(Spawned(), 0u);
    }
}

TEST_F(Effects, ADamageNumberGivesWayToANewerOneThatRunsIntoIt) {
    StartOnAnEmptyField();
    const struct {
        const char* what;
        Vec2 newer;
        float later;
        std::vector<std::string> left;
    } cases[] = {
        {"on the same spot", {0, 0}, 0, {"222"}},
        {"a little higher and aside", {0.2f, 0.15f}, 0, {"222"}},
        {"beside it", {2, 0}, 0, {"111", "222"}},
        {"once it has risen clear", {0, 0}, 1.5f, {"111", "222"}},
    };
    for (const auto& [what, newer, later, left] : cases) {
        ItemCreater::CreatDamageText({0, 0}, 111, false);
        if (later > 0) Wait(later);
        ItemCreater::CreatDamageText(newer, 222, false);
        Frames(1);
        EXPECT_EQ(Numbers(), left) << what;
        Wait(3);
    }
}

TEST_F(Effects, ARewardIconCreditsOnlyOnArrivalAndNothingMakesNoIcon) {
    StartOnAnEmptyField();
    ItemCreater::CreatRewardObj({RewardEnum::Jade, 0});
    ItemCreater::CreatRewardObj({RewardEnum::Jade, 7});
    EXPECT_EQ(Spawned(), 1u);
    ASSERT_TRUE(PlayUntil([] { return User().Jade > 0; }, 5));
    EXPECT_EQ(User().Jade, 7u);
    EXPECT_EQ(Spawned(), 0u);
}

TEST_F(Effects, AHugeRewardFliesAsABoundedSwarmAndArrivesWhole) {
    StartOnAnEmptyField();
    // At most 1000 icons may fly, so they must carry more than one jade each. A thousand icons of
    // 1000 would bring 1,000,000; the odd 3 shows whether a remainder gets lost.
    constexpr uint64_t jade = 1'000'003;
    ShowRewards({0, jade, 0, 0});
    Manager().rewardGroupPanel->CloseMe();
    EXPECT_LE(Spawned(), 1000u);
    Wait(5);
    EXPECT_EQ(User().Jade, jade);
}

}  // namespace

}  // namespace ember
