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

void UpgradeRow::UpdateNeedsMoney() {
    const bool isForSale = !IsAtMaxLevel();
    const bool isShort = isForSale && !CanPay();
    maxLevelNode->SetActive(!isForSale);
    needsItemNode->SetActive(isForSale);
    moneyButton->SetActive(isForSale && !isShort);
    ShowVideoButton(*videoButton, isShort && videos.Left() > 0, videos.position);
    canNotNode->SetActive(isShort && videos.Left() <= 0);
    if (!isForSale) return;
    const std::string price = UserDataGet::ConvertValueToString(Price());
    needsText->SetText(isShort ? _Expand::AddColor(price, redColor) : price);
}

void UpgradeRow::Buy() {
    if (IsPaidInJade() ? User().TryUseJade(Price()) : User().TryUseMoney(Price())) RaiseLevel();
    UpdateContent();
}

void UpgradeRow::RaiseForVideo() {
    --videos.Left();
    RaiseLevel();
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
