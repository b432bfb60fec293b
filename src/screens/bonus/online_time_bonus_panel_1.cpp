/*
 * Builds one row for each entry of the reward table and keeps the rows in step with the player's
 * online minutes. The panel creates the rows once, in OnCreate, then refreshes them on the main
 * timer event and whenever it is shown. A row works out its state from the saved minute counter
 * and its own flag in CanGetBonusArray, which Claim clears.
 */
#include "screens/bonus/online_time_bonus_panel_1.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "foundation/foundation.h"
#include "ui/dialogs/reward_group_panel.h"
#include "ui/hud/right_ui_controller.h"

namespace ember {
namespace {

/// By `assetEnum`.
constexpr std::array assetIcons{&Matter::MoneyIcon, &Matter::JadeIcon, &Matter::SoulsIcon, &Matter::RaffleTicketIcon};

}  // namespace

void OnlineTimeBonusUI::OnCreate() {
    OnTap(button, [this] { Claim(); });
}

void OnlineTimeBonusUI::Init(const MatterOnlineTimeBonus& bonusData, int minutes, int rowIndex) {
    bonus = bonusData;
    canGetTime = minutes;
    index = rowIndex;
    isFinish = false;
    timeText->SetText(
        Term("Panel_OnHook_1_Time", fmt::format(R"(<size="40"><color=#C2522A>{0}</color></size>)", minutes)));
    numberText->SetText("x" + ToText(bonus.number));
    icon->sprite = Tables().*assetIcons.at(static_cast<size_t>(bonus.assetEnum));
    UpdateContent();
}

void OnlineTimeBonusUI::UpdateContent() {
    const uint32_t minutes = User().TimeBonusData.OnlineTimeBonusCounter_1;
    // The counter is unsigned and the threshold signed; cmp_greater_equal compares their values
    // without converting one to the other's type.
    const bool isReached = std::cmp_greater_equal(minutes, canGetTime);
    // The exchange runs only once the time is reached, so the first refresh that sees it sends the
    // event and later ones do not.
    if (isReached && !std::exchange(isFinish, true)) SDKManager::SendEvent("Online_Finish", "Online_ID", canGetTime);
    timeValueText->SetText(ToText(minutes) + "/" + ToText(canGetTime));
    // The casts keep the fraction: 15 of 60 minutes gives 0.25, where integer division would give
    // 0.
    slider->SetValue(static_cast<float>(minutes) / static_cast<float>(canGetTime));

    // A claimed row shows only tipObj. With a threshold of 30, an unclaimed row shows
    // canNotClickObj at minute 29 and the button from minute 30.
    const bool isClaimable = User().TimeBonusData.CanGetBonusArray.at(index);
    tipObj->SetActive(!isClaimable);
    button->SetActive(isClaimable && isReached);
    canNotClickObj->SetActive(isClaimable && !isReached);
}

void OnlineTimeBonusUI::Claim() {
    // Before the list opens and saves, so that no saved state holds both the reward and the right to it.
    User().TimeBonusData.CanGetBonusArray.at(index) = false;
    std::array<uint64_t, assetIcons.size()> amounts{};
    // Only the entry picked by assetEnum is filled, so 50 jade becomes {0, 50, 0, 0}.
    amounts.at(static_cast<size_t>(bonus.assetEnum)) = bonus.number;
    ShowRewards({amounts[0], amounts[1], amounts[2], amounts[3]});
    UpdateContent();
    GameSet::instance().rightUIController->OnUpdateOnlineTimeBonusTipsPoint();
    SDKManager::SendEvent("Online_Reward", "Online_ID", bonus.needsTime);
}

void OnlineTimeBonusPanel_1::OnCreate() {
    bonusPrefab = Tables().OnlineTimeBonusPrefab;
    Listen(EventCode::OnMainTimerTrigger, &OnlineTimeBonusPanel_1::UpdateContent);
    const auto& rewards = Tables().OnlineTimeBonusList;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const Ref<OnlineTimeBonusUI> row = bonusPrefab.Instantiate<OnlineTimeBonusUI>(*scrollRect->content);
        // A row that could not be created is skipped, but i still advances, so later rows keep
        // their own table entry and claim flag.
        if (_QelLog::IsNotNull(row)) bonusList.emplace_back(row)->Init(rewards[i], rewards[i].needsTime, i);
    }
    CloseOnTap(closeBtn);
}

void OnlineTimeBonusPanel_1::ShowUI() {
    UpdateContent();
    UIAni();
    SDKManager::SendEvent("Online_Show");
}

void OnlineTimeBonusPanel_1::UpdateContent() {
    for (const Ref<OnlineTimeBonusUI>& row : bonusList) row->UpdateContent();
}

}  // namespace ember
