/*
 * Offers draws of one or five outfits, for keys or for a video, and tells how many draws remain
 * until a guaranteed grade. Draws() describes both sizes, so wiring, button states and payment
 * share the same code. Both ways to pay check the backpack first and end in CreatOutfit, which
 * leaves the drawing to the reward panel, then saves and redraws. OnUpdateRaffleTicket brings the
 * panel back to UpdateContent.
 */
#include "screens/outfits/get_outfit_panel.h"

#include <fmt/core.h>

#include <utility>

#include "battle/game_manager.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/outfits/backpack.h"
#include "screens/weapon/weapon_panel.h"

namespace ember {

std::array<GetOutfitPanel::Draw, 2> GetOutfitPanel::Draws() const {
    return {
        {{1, creat_1_Btn, video_1_Btn, video_1_Text, VxRVPositionName::RV_Key1, &SaveVideoBonusData::GetAOutfitCount},
         {5, creat_5_Btn, video_5_Btn, video_5_Text, VxRVPositionName::RV_Key5,
          &SaveVideoBonusData::Get_5_OutfitCount}}};
}

void GetOutfitPanel::OnCreate() {
    Listen(EventCode::OnUpdateRaffleTicket, &GetOutfitPanel::UpdateContent);
    CloseOnTap(closeBtn);
    for (const Draw& draw : Draws()) {
        // Each handler keeps its own copy of the draw, since the array from Draws() lasts only as
        // long as the loop.
        OnTap(draw.keyBtn, [this, draw] { DrawForKeys(draw); });
        OnTap(draw.videoBtn, [this, draw] { DrawForVideo(draw); });
    }
}

void GetOutfitPanel::ShowUI() {
    UpdateContent();
    UIAni();
}

void GetOutfitPanel::UpdateContent() {
    keyNumText->SetText(ToText(User().RaffleTicket));
    messText->SetText(PityText());
    UpdateBtn(User().RaffleTicket);
}

// Builds two lines, each starting with the draws left on its counter. The first names both grades,
// the second only the legendary one.
std::string GetOutfitPanel::PityText() const {
    const SavaOutfitGetData& pity = User().OutfitGetCountData;
    const auto within = [this](int draws) { return _Expand::AddColor(Term("Panel_Chest_Mess_Num", draws), red); };
    const std::string excellent = _Expand::AddColor(Translate("Panel_Chest_Pur"), purple);
    const std::string legendary = _Expand::AddColor(Translate("Panel_Chest_Ora"), orenge);
    return within(pity.ExcellentOutfitCounter) +
           Replace(Replace(Translate("Panel_Chest_Mess_Or"), "!", excellent), "?", legendary) + "\n" +
           within(pity.LegendaryOutFitCounter) + Replace(Translate("Panel_Chest_Mess"), "!", legendary);
}

void GetOutfitPanel::UpdateBtn(uint64_t keyNum) {
    for (const Draw& draw : Draws()) {
        // Compares the unsigned key count with the signed draw count by value, without converting
        // either.
        const bool hasKeys = std::cmp_greater_equal(keyNum, draw.count);
        const int videosLeft = User().VideoBonusData.*draw.allowance;
        draw.keyBtn->SetActive(hasKeys);
        // Keys take precedence over a video. With 3 keys, the single draw shows its key button,
        // while the draw of five shows its video button if a video is left.
        draw.videoBtn->SetActive(!hasKeys && videosLeft > 0);
        // Stays visible with no videos left, so the player sees 0/1 in place of a button.
        draw.videoText->SetActive(!hasKeys);
        draw.videoText->SetText(fmt::format("{}: {}/1", Translate("Panel_Chest_TodayNum"), videosLeft));
    }
}

void GetOutfitPanel::DrawForKeys(const Draw& draw) {
    // The short circuit leaves the keys alone when there is no room, and nothing is drawn when the
    // keys do not suffice.
    if (CheckBackpackRoom(draw.count) && User().TryUseRaffleTicket(draw.count)) CreatOutfit(draw.count);
}

void GetOutfitPanel::DrawForVideo(const Draw& draw) {
    if (!CheckBackpackRoom(draw.count)) return;
    SDKManager::PlayVideo(draw.position, [this, draw] {
        // Lowered only once the callback runs, and ahead of CreatOutfit so that its save and
        // redraw include the new count.
        --(User().VideoBonusData.*draw.allowance);
        CreatOutfit(draw.count);
    });
}

void GetOutfitPanel::CreatOutfit(int num) {
    SaveIAPData& offers = User().IAPData;
    // The exchange sets the flag and returns its old value, so this block runs on the first draw
    // only.
    if (!std::exchange(offers.IsOutfitBonus_1_Trigged, true)) {
        offers.IsOutfitBonus_1_Showing = true;
        offers.ResetOutfitBonusTimer();  // First, since the offer opens on the time left.
        _EventCenter::Broadcast(EventCode::Set_IAPOutfitNode_Open);
    }
    TriggerTask(TaskEnum::GetOutfit, num);
    // Adds the outfits to the player's list, so it has to come before the save and the refresh of
    // the tiles.
    Manager().rewardOutfitPanel->ShowUI(num);
    GameSet::instance().SaveUserData();  // The keys or the video are spent, so the outfits are kept at once.
    UpdateContent();
    WeaponHub().UpdateOutfitUIList();
}

}  // namespace ember
