/*
 * Shows one tower stage and starts its fight. Init works out the stage's reward and look, and
 * Start hands copies of stage and reward to the callbacks, so a result never needs the row itself.
 */
#include "screens/venture/venture_ui_1.h"

#include <string_view>

#include "foundation/foundation.h"
#include "screens/venture/venture_panel.h"
#include "ui/dialogs/reward_group_panel.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

void Report(std::string_view eventName, int stage) {
    SDKManager::SendEvent(eventName, "Tower_Level", stage);
}

/// The row is long gone by now: every refresh of the panel rebuilds it.
void WinFloor(int stage, const RewardGroup& rewards) {
    Report("Tower_Success", stage);
    TriggerTask(TaskEnum::PassVenture_1, 1);
    ShowTip("TipMess_Venture_Win");
    // Raised before Reopen, whose rebuilt list takes its current stage from this count.
    ++User().VentureData.ventureMaxPassCount_1;
    VentureHub().Reopen();
    ShowRewards(rewards);
}

}  // namespace

void VentureUI_1::OnCreate() {
    OnTap(yesBtn, [this] { Start(); });
}

void VentureUI_1::Init(int passCount, bool canGet, bool isGet) {
    passIndex = passCount;
    indexText->SetText(PassNumberText(PassType::Trial, passCount));
    // The last item starts at stage 11: stage 10 gets 0 of it, stage 11 gets 1.
    rwardGroup.emplace(0, 200, 200, passCount > 10 ? 1 : 0);
    // Slots beyond the number of rewards are hidden.
    for (size_t i = 0; i < itemList.size(); ++i) itemList[i]->SetActive(i < rwardGroup->rewardList.size());
    UpdateContent(canGet, isGet);
}

void VentureUI_1::UpdateContent(bool canGet, bool isGeted) {
    for (const Ref<Node>& mask : maskList) mask->SetActive(isGeted);
    tipObj->SetActive(isGeted);
    yesBtn->SetActive(!isGeted);
    // A cleared stage has no button, and a later one shows it without letting it be pressed.
    yesBtn->SetInteractable(canGet);
    totalMask->SetActive(!canGet);
}

void VentureUI_1::Start() const {
    const int stage = passIndex;
    // Reads the reward unchecked, so Init has to have run.
    VentureHub().EnterStage(
        stage, PassType::Trial, [stage, rewards = *rwardGroup] { WinFloor(stage, rewards); },
        [stage] { Report("Tower_Fail", stage); });
    Report("Tower_Enter", stage);
}

}  // namespace ember
