#include "ui/parts/looks.h"

#include "battle/effects/item_creater.h"
#include "foundation/foundation.h"

namespace ember {

Color IconTint(bool isKnown) {
    return isKnown ? Color::White() : Color::Black(0.4f);
}

std::string CostText(const std::string& text, bool canPay) {
    return canPay ? text : _Expand::AddColor(text, shortageColor);
}

void ShowUnlockTip(int level) {
    ItemCreater::CreatTipUI(Term("TipMess_UnLock_Level", level));
}

void ReportVideoOffer(VxRVPositionName position) {
    SDKManager::SendEvent("RV_Button_Show", "Position", EnumName(position));
}

void ShowVideoButton(Button& button, bool isShown, VxRVPositionName position) {
    if (isShown && !button.GetNode().IsActiveSelf()) ReportVideoOffer(position);
    button.SetActive(isShown);
}

}  // namespace ember
