/*
 * Sells one more sword: Init looks up the price, and a tap pays it, appends a blank sword and
 * calls the hub back.
 */
#include "screens/weapon/sword_add_ui.h"

#include <memory>

#include "foundation/foundation.h"

namespace ember {
namespace {

std::shared_ptr<SwordData> MakeBlank(int swordIndex) {
    auto blank = std::make_shared<SwordData>();
    // Assigns only the table-row base of the record; its own fields are set by the lines below.
    static_cast<MatterSwordData&>(*blank) = Tables().SwordList.front();
    blank->forgeLevel = SwordData::maxForgeLevel;
    blank->UpdateSwordValue();
    blank->ResetDuribility();
    blank->swordIndex = swordIndex;
    return blank;
}

}  // namespace

void SwordAddUI::OnCreate() {
    OnTap(addSwordBtn, [this] { OnAddSwordBtnClick(); });
}

void SwordAddUI::Init(int addLevel) {
    if (addLevel < 0 || addLevel >= std::ssize(needsMoney)) return _QelLog::Error(addLevel, "");
    moneyNum = needsMoney[addLevel];
    moneyNumText->SetText(UserDataGet::ConvertValueToString(moneyNum));
}

void SwordAddUI::OnAddSwordBtnClick() {
    if (!User().TryUseMoney(moneyNum)) return;
    auto& swords = User().PlayerSwordList;
    const int count = static_cast<int>(swords.size()) + 1;
    swords.push_back(MakeBlank(count));
    // The hub's callback clears the cards, this one among them, so what follows uses only the
    // local count.
    Invoke(addBtnCallBack);
    SDKManager::SendEvent("Weapon_Unlock", "Weapon_Num", count);
}

}  // namespace ember
