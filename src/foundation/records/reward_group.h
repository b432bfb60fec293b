#pragma once

#include <vector>

#include "foundation/tables/rows.h"

namespace ember {

/// An amount of one currency that waits to be credited.
class RewardData : public MatterAwardData {
public:
    uint64_t number = 0;

    RewardData(RewardEnum kind, uint64_t amount);

    /// Credits it, and takes it out of the pool that would otherwise pay it at the next start.
    void GetReward() const;
};

/// Rewards that are shown together.
class RewardGroup {
public:
    std::vector<RewardData> rewardList;

    /// Amounts of 0 are left out.
    RewardGroup(uint64_t money, uint64_t jade, uint64_t souls, uint64_t keys);
};

}  // namespace ember
