#include <algorithm>

#include "battle/levels/enemies_controller.h"
#include "driver/autoplay/habits.h"
#include "driver/autoplay/hubs.h"
#include "screens/venture/venture_ui_1.h"
#include "ui/guide/bottom_ui_controller.h"

namespace ember::autoplay {
namespace {

/// A stage of the tower or of a challenge is as hard as this many levels.
constexpr int levelsPerStage = 10;

/// Setting out gives up the running fight, and a venture is tried only at a level that the player has beaten.
bool CanSetOut(LockType venture, int level) {
    return !UserDataGet::GetIsLock(venture) && level <= User().MaxPassLevel &&
           GameSet::instance().passType == PassType::Normal && !Enemies().IsHaveBoss();
}

bool IsOnOffer(const LMVentureData& challenge) {
    return challenge.canUseNum > 0 && challenge.IsCanUse(App<Clock>().Now().weekday) &&
           !UserDataGet::GetUserData(challenge.lMEnum)->isLock &&
           CanSetOut(LockType::Venture_LM, challenge.passCount * levelsPerStage);
}

}  // namespace

bool ClimbTower(Hands& hands) {
    const int floor = User().VentureData.ventureMaxPassCount_1;
    if (!CanSetOut(LockType::Venture, floor * levelsPerStage)) return false;
    const VenturePanel* hub = OpenTower(hands);
    const auto isNext = [floor](const VentureUI_1& row) { return row.passIndex == floor; };
    if (const auto* row = hub ? FindRow<VentureUI_1>(*hub->panel_1_Scroll->content, isNext) : nullptr)
        hands.Tap(row->yesBtn);
    return true;
}

bool TakeChallenge(Hands& hands) {
    // Only a free try counts for the task that the unlock has queued, and the day may have just one.
    if (Hud<BottomUIController>().orderTask == TaskEnum::PassVenture_2) return false;
    if (std::ranges::none_of(User().VentureData.venture_2_List, [](const auto& each) { return IsOnOffer(*each); }))
        return false;
    const VenturePanel* hub = OpenChallenges(hands);
    const auto isOpen = [](const VentureUI_2& row) { return IsOnOffer(*row.ventureData); };
    if (const auto* row = hub ? FindRow<VentureUI_2>(*hub->panel_2_parent, isOpen) : nullptr) hands.Tap(row->moneyBtn);
    return true;
}

bool FightDailyBoss(Hands& hands) {
    const int level = EnemiesController::VentureBossLevel(User().VentureData.venture_3_MaxPassCount);
    if (!CanSetOut(LockType::Venture_BOSS, level)) return false;
    if (const VenturePanel* hub = OpenDailyBoss(hands)) hands.Tap(hub->panel_3_YesBtn);
    return true;
}

}  // namespace ember::autoplay
