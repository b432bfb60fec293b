#pragma once

#include <array>
#include <cstdint>

#include "foundation/tables/record_fields.h"

namespace ember {

/// The rewards for time: minutes played today, idle income, and the sign-in calendar.
class SaveTimeBonusData {
public:
    static constexpr int onlineRewardCount = 9;
    static constexpr int mostOnlineMinutes = 120;
    static constexpr int signInDays = 7;

    /// Minutes played today, and which of their rewards are still to collect.
    uint32_t OnlineTimeBonusCounter_1 = 0;
    std::array<bool, onlineRewardCount> CanGetBonusArray{true, true, true, true, true, true, true, true, true};
    /// Idle seconds, and what they have earned.
    uint32_t OnlineTimeBonusCounter_2 = 0;
    uint64_t OnlineTimeBonus2_JadeCount = 0;
    uint64_t OnlineTimeBonus2_SoulsCount = 0;
    int SignInBonusCounter = 0;
    bool CanGetSignInBonus = true;

    RECORD_FIELDS(OnlineTimeBonusCounter_1, CanGetBonusArray, OnlineTimeBonusCounter_2, OnlineTimeBonus2_JadeCount,
                  OnlineTimeBonus2_SoulsCount, SignInBonusCounter, CanGetSignInBonus)

    /// Works out the idle jade and souls from the idle seconds.
    void UpdateBonus();
    /// Collects the idle income so many times over.
    void GetOnlineBonus_2(float times);
    /// The gold that a claim of so many idle seconds pays, so many times over, with the idle reward's training: 166 an
    /// idle minute, whatever the level. The money boosts of every gain come on top when it is credited.
    static uint64_t IdleMoney(uint32_t seconds, float times);
    /// Pays the sign-in reward of a day, counted from 0.
    void GetSingeBonus(int day) const;
    void StartNewDay();

private:
    static constexpr std::array<uint64_t, signInDays> SingeBonusArray{200, 200, 400, 400, 600, 600, 1000};
};

}  // namespace ember
