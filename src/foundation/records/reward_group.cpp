/*
 * Builds rewards and pays them to the player. Money, jade and souls also draw down their reward
 * pools, while raffle tickets and ad removal have none.
 */
#include "foundation/records/reward_group.h"

#include "foundation/state/game_set.h"
#include "foundation/tables/user_data_get.h"
#include "foundation/utilities/qel_log.h"

namespace ember {

RewardData::RewardData(RewardEnum kind, uint64_t amount) : MatterAwardData{kind}, number(amount) {
    if (const MatterAwardData* row = UserDataGet::GetMatter(kind)) icon = row->icon;
}

void RewardData::GetReward() const {
    UserData& user = User();
    // Pays the full number even when the pool holds less; the pool then stops at zero instead of
    // wrapping.
    const auto credit = [&](void (UserData::*add)(uint64_t), uint64_t& pool) {
        (user.*add)(number);
        pool = SaturatingSub(pool, number);
    };
    switch (awardEnum) {
        case RewardEnum::Money: return credit(&UserData::AddMoney, user.RewardPool_Money);
        case RewardEnum::Jade: return credit(&UserData::AddJade, user.RewardPool_Jade);
        case RewardEnum::Souls: return credit(&UserData::AddSouls, user.RewardPool_Souls);
        case RewardEnum::RaffleTicket: return user.AddRaffleTicket(number);
        // Adding to an int zero caps a large number at the int range.
        case RewardEnum::NoAD: return user.AddRemoveAD(SaturatingAdd(0, number));
    }
}

RewardGroup::RewardGroup(uint64_t money, uint64_t jade, uint64_t souls, uint64_t keys) {
    using enum MatterAwardData::RewardEnum;
    for (const auto& [kind, amount] : {std::pair{Money, money}, {Jade, jade}, {Souls, souls}, {RaffleTicket, keys}}) {
        // Leaves out zero amounts: 100 money and 5 souls make a list of two, in that order.
        if (amount != 0) rewardList.emplace_back(kind, amount);
    }
}

}  // namespace ember
