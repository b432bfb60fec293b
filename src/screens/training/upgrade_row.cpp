/*
 * Runs the purchase of a level, by price or by video, for rows that supply the price, currency and
 * level themselves. Each refresh picks a single offer and shows the matching nodes.
 */
#include "screens/training/upgrade_row.h"

#include <fmt/core.h>

#include <string>

#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {

void UpgradeRow::OnCreate() {
    Listen(EventCode::OnUpdateMoney, &UpgradeRow::UpdateNeedsMoney);
    OnTap(moneyButton, [this] { Buy(); });
    OnTap(videoButton, [this] { SDKManager::PlayVideo(videos.position, [this] { RaiseForVideo(); }); });
}

// At a price of 500 with 300 in hand, two videos left give Video and none left give Spent. The
// maximum is tested first, so a finished row never offers a purchase.
void UpgradeRow::UpdateNeedsMoney() {
    Offer offer = Offer::Buy;
    if (IsAtMaxLevel()) {
        offer = Offer::Nothing;
    } else if (!CanPay()) {
        offer = videos.Left() > 0 ? Offer::Video : Offer::Spent;
    }
    maxLevelNode->SetActive(offer == Offer::Nothing);
    needsItemNode->SetActive(offer != Offer::Nothing);
    moneyButton->SetActive(offer == Offer::Buy);
    ShowVideoButton(*videoButton, offer == Offer::Video, videos.position);
    canNotNode->SetActive(offer == Offer::Spent);
    buyPlace.Show(offer, offer == Offer::Buy ? moneyButton.Get() : offer == Offer::Video ? videoButton.Get() : nullptr);
    if (offer == Offer::Nothing) return;
    const std::string price = UserDataGet::ConvertValueToString(Price());
    needsText->SetText(offer == Offer::Buy ? price : _Expand::AddColor(price, redColor));
}

void UpgradeRow::Buy() {
    // The level rises only if the payment went through; the row is redrawn either way.
    if (IsPaidInJade() ? User().TryUseJade(Price()) : User().TryUseMoney(Price())) RaiseLevel();
    UpdateContent();
}

void UpgradeRow::RaiseForVideo() {
    // The allowance is lowered when the video's callback runs, not on the tap.
    --videos.Left();
    RaiseLevel();
    // Renews the count of videos left, which belongs to the panel and not to the row.
    GetNode().GetInParents<UpgradePanel>()->UpdateContent();
}

void UpgradePanel::ShowUI() {
    UpdateContent();
    UIAni();
    SDKManager::SendEvent(showEvent);
    for (const Ref<UpgradeRow>& row : rows) {
        if (!row->CanPay()) ReportVideoOffer(videos.position);
    }
}

void UpgradePanel::UpdateContent() {
    messText->SetText(fmt::format("{}{}/5", Translate("TodayVideoNum"), videos.Left()));
}

}  // namespace ember
