/*
 * Picks one video to watch for its reward. WatchBestVideo asks the habits in the order of its
 * array and stops at the first that returns true. False means that a habit has no use for its
 * video now; true means that it has acted, even if a screen or the video failed to open, so no
 * other habit is tried in that call. AcceptOffer serves those whose button leads to a
 * GetAwardPanel.
 */
#include <algorithm>

#include "driver/autoplay/habits.h"
#include "driver/autoplay/hubs.h"
#include "driver/autoplay/judgement.h"
#include "screens/mining/ore_chest_panel.h"
#include "screens/mining/ore_panel.h"
#include "screens/outfits/backpack.h"
#include "screens/outfits/get_outfit_panel.h"
#include "ui/dialogs/get_award_panel.h"
#include "ui/guide/bottom_ui_controller.h"
#include "ui/hud/top_bar_controller.h"

namespace ember::autoplay {
namespace {

/// From here on a forge fails so often that a certain one is worth a video.
constexpr int poorForgeOdds = 50;

bool AcceptOffer(Hands& hands, const Ref<Button>& button, const Ref<UI>& offer) {
    if (hands.Open(button, offer)) hands.WatchVideo(offer.As<GetAwardPanel>()->yesBtn);
    return true;
}

const OrePanel* OpenMine(Hands& hands) {
    return OpenFeature<OrePanel>(hands, &PanelBtnController::oreBtn, Manager().orePanel);
}

bool OpenChest(Hands& hands) {
    // Without a shortage there is no wanted ore, and then no chest can match below.
    const auto ore = IsHeldUpByOre() ? WantedOre() : std::nullopt;
    const auto* chest = std::ranges::find_if(oreChests, [&](const OreChest& each) {
        // A chest qualifies when it holds the wanted ore, has videos left in its allowance, and
        // the ore it is shown with has been unlocked.
        return ore && std::ranges::count(each.content, *ore) > 0 && User().VideoBonusData.*each.allowance > 0 &&
               User().UnlockedWeaponLevel >= UserDataGet::GetMatter(each.shownWith)->unLockLevel;
    });
    if (chest == oreChests.end()) return false;
    const OrePanel* mine = OpenMine(hands);
    if (!mine) return true;
    // The chest's position in oreChests picks the button: the second chest, at offset 1, takes
    // oreChestBtn_2. The two orders must therefore agree, and a fourth chest would make at()
    // throw.
    const std::array buttons{mine->oreChestBtn_1, mine->oreChestBtn_2, mine->oreChestBtn_3};
    const auto panel = Manager().oreChestPanel.As<OreChestPanel>();
    if (hands.Open(buttons.at(chest - oreChests.begin()), panel)) hands.WatchVideo(panel->yesBtn);
    return true;
}

bool RefillPickAxes(Hands& hands) {
    if (!IsHeldUpByOre()) return false;
    if (const OrePanel* mine = OpenMine(hands)) AcceptOffer(hands, mine->getPickAxeBtn, Manager().getPickAxePanel);
    return true;
}

bool RaiseBoost(Hands& hands) {
    const UserData& user = User();
    // The lower of the two levels decides, so this stops only when both boosts are at their top.
    // The lower one is raised next, and speed goes first on a tie.
    if (std::min(user.SpeedUpLevel, user.MoneyUpLevel) >= UserData::maxBoostLevel) return false;
    const BottomUIController& bar = Hud<BottomUIController>();
    return user.SpeedUpLevel <= user.MoneyUpLevel ? AcceptOffer(hands, bar.speedUpBtn, Manager().speedUpPanel)
                                                  : AcceptOffer(hands, bar.moneyUpBtn, Manager().moneyUpPanel);
}

bool DrawFiveOutfits(Hands& hands) {
    const UserData& user = User();
    if (UserDataGet::GetIsLock(LockType::Outfit) || user.VideoBonusData.Get_5_OutfitCount <= 0) return false;
    // Tickets in hand are to be spent before a video, and the backpack may be at most half full.
    if (user.RaffleTicket > 0 || user.PlayerOutfitList.size() > backpackSize / 2) return false;
    const auto chest = Manager().getOutfitPanel.As<GetOutfitPanel>();
    const WeaponPanel* hub = OpenOutfits(hands);
    if (hub && hands.Open(hub->panel_3_GetOutfitBtn, chest)) hands.WatchVideo(chest->video_5_Btn);
    return true;
}

bool ForgeForFree(Hands& hands) {
    const SwordData& lead = Lead();
    if (User().VideoBonusData.SwordUpCount <= 0 || lead.CanEvolve()) return false;
    // The video stands in for a payment, so it is kept for a forge that the player cannot afford,
    // at odds of 50 or less.
    if (lead.GetForgeSuccessRate() > poorForgeOdds || User().Money >= lead.GetForgeNeedsMoney()) return false;
    if (OpenSwords(hands)) hands.WatchVideo(CardOf(lead).videoBtn);
    return true;
}

bool StartAutoAttack(Hands& hands) {
    return User().AutoAttackDuration <= 0 &&
           AcceptOffer(hands, Hud<BottomUIController>().autoAttackBtn, Manager().autoAttackPanel);
}

bool GetJade(Hands& hands) {
    // This has no condition and returns true every time, so it must stay last in the array: a
    // habit after it would never get its turn.
    return AcceptOffer(hands, Hud<TopBarController>().getJadeBtn, Manager().getJadePanel);
}

}  // namespace

bool WatchBestVideo(Hands& hands) {
    constexpr std::array byWorth{OpenChest,    RefillPickAxes,  RaiseBoost, DrawFiveOutfits,
                                 ForgeForFree, StartAutoAttack, GetJade};
    return std::ranges::any_of(byWorth, [&](const auto watch) { return watch(hands); });
}

}  // namespace ember::autoplay
