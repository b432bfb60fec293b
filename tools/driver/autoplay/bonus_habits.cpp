/*
 * Habits that collect finished tasks and the sign-in, online-time and idle rewards. Except in
 * ClaimTask, the answer is true once a reward is seen to wait, even if its panel does not open or
 * the tap fails, so FreePlayer starts the habit's rest instead of trying again at once.
 */
#include "driver/autoplay/habits.h"
#include "screens/bonus/online_time_bonus_panel_1.h"
#include "screens/bonus/online_time_bonus_panel_2.h"
#include "screens/bonus/sign_in_bonus_panel.h"
#include "ui/guide/bottom_ui_controller.h"
#include "ui/hud/right_ui_controller.h"

namespace ember::autoplay {
namespace {

// The counter must reach 1800; at 1799 the habit still answers false.
constexpr uint32_t idleSecondsWorthCollecting = 30 * 60;

}  // namespace

bool ClaimTask(Hands& hands) {
    return Hud<BottomUIController>().isTaskFinish && hands.TapNow(Hud<BottomUIController>().taskBtn);
}

bool SignIn(Hands& hands) {
    if (!User().TimeBonusData.CanGetSignInBonus) return false;
    const auto calendar = Manager().signInBonusPanel.As<SignInBonusPanel>();
    if (hands.Open(Hud<RightUIController>().signInBonusBtn, calendar)) hands.Tap(calendar->yesBtn);
    return true;
}

bool ClaimOnlineBonus(Hands& hands) {
    // The tips point tells whether something is due without a panel being opened to look.
    if (!Hud<RightUIController>().OnlineTimeBonusTipsPoint->IsActive()) return false;
    const auto panel = Manager().onlineTimeBonusPanel_1.As<OnlineTimeBonusPanel_1>();
    if (!hands.Open(Hud<RightUIController>().OnlineTimeBonusBtn_1, panel)) return true;
    const auto isDue = [](const OnlineTimeBonusUI& row) { return row.button->IsActive(); };
    // Takes one row per call, the first whose button is active; further rows wait for a later
    // call. With none active, nothing is tapped and the turn still counts as used.
    if (const auto* row = FindRow<OnlineTimeBonusUI>(*panel->scrollRect->content, isDue)) hands.Tap(row->button);
    return true;
}

bool CollectIdleIncome(Hands& hands) {
    if (User().TimeBonusData.OnlineTimeBonusCounter_2 < idleSecondsWorthCollecting) return false;
    const auto panel = Manager().onlineTimeBonusPanel_2.As<OnlineTimeBonusPanel_2>();
    if (hands.Open(Hud<RightUIController>().OnlineTimeBonusBtn_2, panel)) hands.Tap(panel->getBonusBtn);
    return true;
}

}  // namespace ember::autoplay
