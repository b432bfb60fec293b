/*
 * Draws, wears and salvages outfits by taps on the outfit tab. Each habit decides from the
 * player's data whether there is anything to do, and returns false before the first tap if not.
 * Once it has set out it returns true, even when a panel did not open. Salvage holds back while a
 * better outfit waits to be worn, which leaves that one to Dress.
 */
#include <algorithm>

#include "driver/autoplay/habits.h"
#include "driver/autoplay/hubs.h"
#include "screens/outfits/backpack.h"
#include "screens/outfits/get_outfit_panel.h"
#include "screens/outfits/outfit_mess_panel.h"
#include "screens/outfits/salvage_outfit_panel.h"

namespace ember::autoplay {
namespace {

constexpr size_t bigDraw = 5;
constexpr size_t sparesWorthSalvaging = 10;

bool BeatsWhatIsWorn(const std::shared_ptr<Data_Outfit>& outfit) {
    if (!outfit) return false;
    // The level decides, and the damage only breaks a tie: level 3 with 5 beats level 2 with 50.
    // An equal outfit does not count as better, or Dress would swap the two for ever.
    const auto rank = [](const Data_Outfit& each) { return std::pair(each.level, each.value_DamageUp); };
    const auto& worn = User().PlayerApplyOutfitList.at(static_cast<size_t>(outfit->type));
    return !worn || rank(*outfit) > rank(*worn);
}

bool HasBetterOutfit() {
    return std::ranges::any_of(User().PlayerOutfitList, BeatsWhatIsWorn);
}

}  // namespace

bool DrawOutfits(Hands& hands) {
    if (UserDataGet::GetIsLock(LockType::Outfit) || User().RaffleTicket == 0) return false;
    // Room for five is required even when the tickets allow only a single draw.
    if (User().PlayerOutfitList.size() + bigDraw > backpackSize) return false;
    const auto chest = Manager().getOutfitPanel.As<GetOutfitPanel>();
    const WeaponPanel* hub = OpenOutfits(hands);
    if (hub && hands.Open(hub->panel_3_GetOutfitBtn, chest)) {
        hands.Tap(User().RaffleTicket >= bigDraw ? chest->creat_5_Btn : chest->creat_1_Btn);
    }
    return true;
}

bool Dress(Hands& hands) {
    if (UserDataGet::GetIsLock(LockType::Outfit) || !HasBetterOutfit()) return false;
    const auto details = Manager().outfitMessPanel.As<OutfitMessPanel>();
    const auto isBetter = [](const OutfitUI& tile) { return BeatsWhatIsWorn(tile.data); };
    // The loop has no step of its own and ends by a break. The search starts afresh each time,
    // since putting on one outfit changes what counts as better.
    for (const WeaponPanel* hub = OpenOutfits(hands); hub;) {
        const OutfitUI* tile = FindRow<OutfitUI>(*hub->panel_3_ScrollRect->content, isBetter);
        if (!tile || !hands.Open(tile->Btn, details) || !hands.Tap(details->yesBtn)) break;
    }
    return true;
}

bool Salvage(Hands& hands) {
    if (UserDataGet::GetIsLock(LockType::Outfit)) return false;
    if (User().PlayerOutfitList.size() < sparesWorthSalvaging || HasBetterOutfit()) return false;
    const auto panel = Manager().salvageOutfitPanel.As<SalvageOutfitPanel>();
    const WeaponPanel* hub = OpenOutfits(hands);
    if (!hub || !hands.Open(hub->panel_3_SalvageOutfitBtn, panel)) return true;
    for (size_t i = 0; i < sparesWorthSalvaging; ++i) hands.Tap(panel->outfitUIList.at(i)->toggle);
    hands.Tap(panel->yesBtn);
    return true;
}

}  // namespace ember::autoplay
