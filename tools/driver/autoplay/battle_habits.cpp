/*
 * Habits for the fight itself: following the tutorial, moving on, attacking, casting and retrying
 * a boss. They read the game's state first and tap only when it calls for it. Apart from the
 * tutorial, the answer is that of the tap, so a failed tap lets FreePlayer go on to the next
 * habit.
 */
#include <algorithm>

#include "battle/levels/enemies_controller.h"
#include "battle/swords/player.h"
#include "driver/autoplay/habits.h"
#include "ui/dialogs/pass_finish_panel.h"
#include "ui/hud/down_node_ui_controller.h"
#include "ui/hud/pass_ui_controller.h"
#include "ui/tutorial/teach_ui.h"

namespace ember::autoplay {
namespace {

/// MP is kept for bosses, unless the bar is so full that its recovery would go to waste.
bool IsTimeToCast() {
    const bool isFull = static_cast<float>(User().MP) >= UserDataGet::GetExerciseValue(ExerciseEnum::MaxMP);
    // IsLoseForBossPass holds back only casting on a full bar; with a boss present it is not
    // looked at.
    return Enemies().IsHaveBoss() || (isFull && Enemies().IsHaveEnemy() && !User().IsLoseForBossPass);
}

bool IsUseful(const PlayerSkillData& skill) {
    if (static_cast<float>(User().MP) < skill.needsMP) return false;
    // The recovery skill waits until less than half is left: with a maximum of 100 it is held at
    // 50 and used at 49.
    return skill.skillEnum != PlayerSkillEnum::RecoverDurability ||
           User().TotalDurability < User().MaxTotalDurability / 2;
}

}  // namespace

bool FollowTutorial(Hands& hands) {
    if (!Manager().TeachPanel->IsActive()) return false;
    hands.Pause();
    hands.Tap(Manager().TeachPanel.As<TeachUI>()->btn);
    // True even if the tap failed, so that no other habit acts while the tutorial is showing.
    return true;
}

bool StartNextLevel(Hands& hands) {
    return Manager().passFinishPanel->IsActive() && hands.Tap(Manager().passFinishPanel.As<PassFinishPanel>()->yesBtn);
}

bool LaunchSword(Hands& hands) {
    return Enemies().IsHaveEnemy() && GameSet::instance().player->IsCanShoot() &&
           hands.TapNow(Hud<DownNodeUIController>().attackBtn);
}

/// The later a skill opens, the stronger it is.
bool CastSkill(Hands& hands) {
    if (!IsTimeToCast()) return false;
    const auto& buttons = Hud<DownNodeUIController>().skillOfBtnList;
    // Walks from the last button to the first and stops at the first tap that succeeds, so one
    // call casts at most one skill. Buttons without skillData are skipped before it is
    // dereferenced.
    return std::any_of(buttons.rbegin(), buttons.rend(), [&](const Ref<PlayerSkillOfButtonUI>& each) {
        return each->skillData && IsUseful(*each->skillData) && hands.TapNow(each->button);
    });
}

bool RetryBoss(Hands& hands) {
    return GameSet::instance().passType == PassType::Normal && hands.TapNow(Hud<PassUIController>().reloadBossPassBtn);
}

}  // namespace ember::autoplay
