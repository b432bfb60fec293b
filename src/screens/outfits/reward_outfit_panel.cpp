/*
 * Creates the drawn or bought outfits, adds them to the backpack and shows a tile for each. Draws
 * take their grade from NextPityGrade, while bought outfits ask for Purple and leave its counters
 * untouched.
 */
#include "screens/outfits/reward_outfit_panel.h"

#include "foundation/foundation.h"
#include "screens/outfits/backpack.h"
#include "screens/outfits/outfit_ui.h"

namespace ember {
namespace {

/// Counts a draw. `White` leaves the grade to chance.
OutfitLevel NextPityGrade() {
    // A newly made record supplies the counts to start again from.
    const SavaOutfitGetData fresh;
    SavaOutfitGetData& pity = User().OutfitGetCountData;
    pity.ExcellentOutfitCounter = SaturatingSub(pity.ExcellentOutfitCounter, 1);
    pity.LegendaryOutFitCounter = SaturatingSub(pity.LegendaryOutFitCounter, 1);
    // A counter at 1 falls to 0 and pays on this very draw. If both run out together, Red goes
    // first and the other counter stays spent, so Purple is still owed on a later draw.
    if (pity.LegendaryOutFitCounter <= 0) {
        pity.LegendaryOutFitCounter = fresh.LegendaryOutFitCounter;
        return OutfitLevel::Red;
    }
    if (pity.ExcellentOutfitCounter <= 0) {
        pity.ExcellentOutfitCounter = fresh.ExcellentOutfitCounter;
        return OutfitLevel::Purple;
    }
    return OutfitLevel::White;
}

}  // namespace

void RewardOutfitPanel::ShowUI(int num) {
    CreatOutfit(num, false);
    UIAni();
}

// The flag only selects this overload; its value is not read.
void RewardOutfitPanel::ShowUI(int num, bool /*isBuy*/) {
    CreatOutfit(num, true);
    UIAni();
}

void RewardOutfitPanel::CreatOutfit(int num, bool isBuy) {
    // Refuses the whole request, so no outfit is created without a place to show it.
    if (num > std::ssize(posList)) return _QelLog::Error(num, "");
    for (int i = 0; i < std::ssize(posList); ++i) {
        Node& place = *posList[i];
        // Clears the places beyond `num` too, so no tile of an earlier, larger draw remains.
        place.DestroyChildren();
        place.SetActive(i < num);
        if (i >= num) continue;
        const auto outfit = Data_Outfit::CreatRandOutFit(isBuy ? OutfitLevel::Purple : NextPityGrade());
        if (const Ref<OutfitUI> tile = OutfitUI::Make(place, true)) tile->SetData(outfit);
        // Outside the test for the tile, so the player gets the outfit even if no tile could be
        // made.
        User().PlayerOutfitList.push_back(outfit);
        ReportOutfit("Equipment_Get", *outfit);
    }
}

}  // namespace ember
