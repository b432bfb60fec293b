/*
 * Holds the looks and wording that panels share: tints, cost colours, level numbers, unlock tips
 * and the reporting of video offers.
 */
#include "ui/parts/looks.h"

#include <array>
#include <string_view>

#include "battle/effects/item_creater.h"
#include "foundation/foundation.h"

namespace ember {

Color IconTint(bool isKnown) {
    return isKnown ? Color::White() : Color::Black(0.4f);
}

std::string CostText(const std::string& text, bool canPay) {
    return canPay ? text : _Expand::AddColor(text, shortageColor);
}

std::string PassNumberText(PassType kind, int number) {
    // In the order of `PassType`. Each venture counts its own steps, which are no levels of the main road.
    constexpr std::array<std::string_view, 4> terms{"Panel_Pass_Index", "Panel_Venture_1_Floor", "Panel_Venture_2_Tier",
                                                    "Panel_Venture_3_Round"};
    // The kind is the index, so a new PassType needs a term in the same place; `at` throws for a
    // kind past the fourth.
    return Term(terms.at(static_cast<size_t>(kind)), number);
}

void ShowUnlockTip(int level) {
    ItemCreater::CreatTipUI(Term("TipMess_UnLock_Level", level));
}

void ReportVideoOffer(VxRVPositionName position) {
    SDKManager::SendEvent("RV_Button_Show", "Position", EnumName(position));
}

void ShowVideoButton(Button& button, bool isShown, VxRVPositionName position) {
    // Must come before SetActive, which would make the button look as if it had been visible
    // already. Refreshing a visible button reports nothing.
    if (isShown && !button.GetNode().IsActiveSelf()) ReportVideoOffer(position);
    button.SetActive(isShown);
}

}  // namespace ember
