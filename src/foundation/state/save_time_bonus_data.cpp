/*
 * Turns idle seconds and sign-in days into rewards and hands them to the reward list panel. Jade
 * and souls are worked out ahead by UpdateBonus and stored, while gold is computed from the
 * seconds when the player claims. Claiming empties the seconds and both stored amounts, so the
 * next UpdateBonus starts from nothing.
 */
#include "foundation/state/save_time_bonus_data.h"

#include "foundation/foundation.h"

namespace ember {
namespace {

constexpr uint64_t idleMoneyPerMinute = 166;

/// What so many idle minutes earn of the currency that `training` raises.
uint64_t IdleIncome(ExerciseEnum training, uint32_t minutes) {
    // Rounds up to the next ten, past an exact ten too: a best level of 37 gives 40, and 40 gives
    // 50.
    const int level = User().MaxPassLevel / 10 * 10 + 10;
    const auto hourly = Truncate<uint64_t>(_Expand::Amend(level, UserDataGet::GetExerciseValue(training) + 2));
    // Dividing as a float keeps small rates alive: 50 an hour over 90 minutes earns 75, where
    // whole division would give 0.
    const auto earned = Truncate<uint64_t>(static_cast<float>(hourly) / 60 * static_cast<float>(minutes));
    const float bonus =
        _Expand::Amend(static_cast<float>(earned), UserDataGet::GetExerciseValue(ExerciseEnum::OnHookAwardUp));
    return SaturatingAdd(earned, Truncate<int64_t>(bonus));
}

void OpenRewardList(const RewardGroup& rewards) {
    Presentation::Show(PanelKind::RewardList, std::any(rewards));
}

}  // namespace

void SaveTimeBonusData::UpdateBonus() {
    const uint32_t minutes = OnlineTimeBonusCounter_2 / 60;
    OnlineTimeBonus2_JadeCount = IdleIncome(ExerciseEnum::OnHookJadeUp, minutes);
    OnlineTimeBonus2_SoulsCount = IdleIncome(ExerciseEnum::OnHookSoulsUp, minutes);
}

void SaveTimeBonusData::GetOnlineBonus_2(float times) {
    if (OnlineTimeBonusCounter_2 < 60) return ShowTip("TipMess_NeedsTime");
    ShowTip(times != 1 ? "TipMess_Bonus_Double" : "TipMess_Bonus_Get");
    SDKManager::SendEvent("Onhook_Receive");

    // Emptied before the list opens and saves, so that no saved state holds both the reward and the right to it.
    const float percent = times * 100;
    // Seconds beyond the last full minute go too: 119 pay for one minute and leave 0.
    const uint64_t money = IdleMoney(std::exchange(OnlineTimeBonusCounter_2, 0), times);
    const uint64_t jade = _Expand::Amend(std::exchange(OnlineTimeBonus2_JadeCount, 0), percent);
    const uint64_t souls = _Expand::Amend(std::exchange(OnlineTimeBonus2_SoulsCount, 0), percent);
    OpenRewardList({money, jade, souls, 0});
}

uint64_t SaveTimeBonusData::IdleMoney(uint32_t seconds, float times) {
    const uint64_t money = _Expand::Amend(uint64_t{seconds / 60} * idleMoneyPerMinute, times * 100);
    return _Expand::Amended(money, UserDataGet::GetExerciseValue(ExerciseEnum::OnHookAwardUp));
}

void SaveTimeBonusData::GetSingeBonus(int day) const {
    if (day < 0 || day >= signInDays) return _QelLog::Error(day, "");
    // The calendar state is left untouched, so the caller must record the claim.
    OpenRewardList({0, SingeBonusArray[day], 0, 0});
}

void SaveTimeBonusData::StartNewDay() {
    OnlineTimeBonusCounter_1 = OnlineTimeBonusCounter_2 = 0;
    CanGetBonusArray.fill(true);
    CanGetSignInBonus = true;
    if (SignInBonusCounter >= signInDays) SignInBonusCounter = 0;
}

}  // namespace ember
