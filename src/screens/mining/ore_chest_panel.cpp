/*
 * Offers one of the three ore chests for a video and pays out its ores when the video's callback
 * runs. ShowUI stores the payout in yesCall, and the yes button hands it to PlayVideo, so a chest
 * has to be shown before the button has anything to pay.
 */
#include "screens/mining/ore_chest_panel.h"

#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

void OpenChest(const OreChest& chest) {
    constexpr int oresOfEachKind = 3;
    // Three kinds at three each make nine ores a chest.
    for (const OreEnum ore : chest.content) User().AddOre(ore, oresOfEachKind);
    _EventCenter::Broadcast(EventCode::OnUpdateOre);
    --(User().VideoBonusData.*chest.allowance);
}

}  // namespace

void OreChestPanel::OnCreate() {
    CloseOnTap(closeBtn);
    CloseOnTap(closeBtn_2);
    OnTap(yesBtn, [this] {
        SDKManager::PlayVideo(OreHCRPos, yesCall);
        CloseMe();
    });
}

void OreChestPanel::ShowUI(int index, Action callBack) {
    // Cleared first, so an index out of range cannot leave behind the payout of the chest shown
    // before.
    yesCall = nullptr;
    if (index >= 1 && index <= std::ssize(oreChests)) {
        Offer(index, std::move(callBack));
    } else {
        titleText->SetText("Error");
        _QelLog::Error(index, "");
    }
    UIAni();
}

void OreChestPanel::Offer(int index, Action callBack) {
    const OreChest& chest = oreChests[index - 1];
    titleText->SetText(Translate("Panel_OreChest_Title_" + ToText(index)));
    levelNode_1->SetActive(index == 1);
    levelNode_2->SetActive(index == 2);
    levelNode_3->SetActive(index == 3);
    yesCall = [chest, callBack = std::move(callBack)] {
        // Lowers the allowance before the callback runs, so a callback that redraws the chests
        // reads the new count.
        OpenChest(chest);
        Invoke(callBack);
    };
    OreHCRPos = chest.position;
    ReportVideoOffer(OreHCRPos);
}

}  // namespace ember
