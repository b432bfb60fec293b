/*
 * Books a reward group into the player's data at once and flies its icons later. Currencies go
 * into pools, other rewards are granted directly, and closing the panel or showing another group
 * sends the icons.
 */
#include "ui/dialogs/reward_group_panel.h"

#include <utility>

#include "battle/game_manager.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

// Null marks a kind without a pool, which Book grants on the spot.
uint64_t* PoolOf(MatterAwardData::RewardEnum kind) {
    switch (kind) {
        case MatterAwardData::RewardEnum::Money: return &User().RewardPool_Money;
        case MatterAwardData::RewardEnum::Jade: return &User().RewardPool_Jade;
        case MatterAwardData::RewardEnum::Souls: return &User().RewardPool_Souls;
        default: return nullptr;
    }
}

}  // namespace

void ShowRewards(const RewardGroup& group) {
    Manager().rewardGroupPanel->ShowUI(std::any(group));
}

void RewardGroupPanel::OnCreate() {
    OnTapSilent(closeBtn, [this] { CloseMe(); });
}

void RewardGroupPanel::ShowUI() {
    _QelLog::Error(GetNode().id, "本面板不应使用此重载");
    UIAni();
}

void RewardGroupPanel::ShowUI(const std::any& data) {
    const auto* group = std::any_cast<RewardGroup>(&data);
    if (_QelLog::IsNotNull(group)) {
        // Has to run before Book, which overwrites the cells that Collect reads.
        Collect();  // The group on show pays now, instead of waiting in the pool for the next start.
        Book(*group);
    }
    GameSet::instance().SaveUserData();
    UIAni();
}

void RewardGroupPanel::Book(const RewardGroup& group) {
    isCanGet = true;
    for (size_t i = 0; i < rewardUIList.size(); ++i) {
        RewardUI& cell = *rewardUIList[i];
        // With 3 rewards and 5 cells, the last two are closed and lose their old data, so Collect
        // has nothing to fly from them.
        if (i >= group.rewardList.size()) {
            cell.Close();
            continue;
        }
        const RewardData& reward = group.rewardList[i];
        cell.SetData(reward);
        if (uint64_t* pool = PoolOf(reward.awardEnum)) {
            *pool = SaturatingAdd(*pool, reward.number);
        } else {
            cell.GetReward();
        }
    }
}

void RewardGroupPanel::CloseMe() {
    Collect();
    UI::CloseMe();
}

void RewardGroupPanel::Collect() {
    // Clears the flag while testing it, so closing twice does not send the icons twice.
    if (!std::exchange(isCanGet, false)) return;
    _QelLog::Print(GetNode().id, "拿奖励");
    for (const Ref<RewardUI>& cell : rewardUIList) cell->PlayGetEff();
}

}  // namespace ember
