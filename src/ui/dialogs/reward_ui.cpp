/*
 * Fills one reward cell and splits its currency into flying icons. The shares add up to the full
 * amount for money and gems alike.
 */
#include "ui/dialogs/reward_ui.h"

#include <algorithm>

#include "battle/effects/item_creater.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

using RewardEnum = MatterAwardData::RewardEnum;

constexpr uint64_t moneyIcons = 15;
constexpr uint64_t gemsPerIcon = 50;
/// Well above the largest pack. A still larger amount makes each icon worth more.
constexpr uint64_t mostGemIcons = 1000;

void FlyMoney(uint64_t amount) {
    // An amount of 100 makes 15 icons of 6 and one more of 10.
    for (uint64_t i = 0; i < moneyIcons; ++i) ItemCreater::CreatRewardObj({RewardEnum::Money, amount / moneyIcons});
    if (amount % moneyIcons != 0) ItemCreater::CreatRewardObj({RewardEnum::Money, amount % moneyIcons});
}

void FlyGems(RewardEnum kind, uint64_t amount) {
    // 120 gems fly as 50, 50 and 20. From 50000 the second term takes over: 100000 gives 101 per
    // icon, hence 991 icons. The added 1 makes up for the rounding down and keeps the count within
    // the limit.
    const uint64_t perIcon = std::max(gemsPerIcon, amount / mostGemIcons + 1);
    while (amount > 0) {
        const uint64_t share = std::min(amount, perIcon);
        ItemCreater::CreatRewardObj({kind, share});
        amount -= share;
    }
}

}  // namespace

void RewardUI::SetData(const RewardData& reward) {
    SetActive(true);
    rewardData = reward;
    icon->sprite = reward.icon;
    numText->SetText("x" + UserDataGet::ConvertValueToString(reward.number));
}

void RewardUI::Close() {
    // Without data, GetReward and PlayGetEff do nothing.
    rewardData.reset();
    SetActive(false);
}

void RewardUI::GetReward() {
    if (rewardData) rewardData->GetReward();
}

void RewardUI::PlayGetEff() const {
    if (!rewardData) return;
    const RewardEnum kind = rewardData->awardEnum;
    if (kind == RewardEnum::Money) FlyMoney(rewardData->number);
    if (kind == RewardEnum::Jade || kind == RewardEnum::Souls) FlyGems(kind, rewardData->number);
}

}  // namespace ember
