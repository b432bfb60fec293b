/*
 * Checks the backpack's room, words its count and reports outfit events, working directly on the
 * player's list of unworn outfits, so worn ones take up no room.
 */
#include "screens/outfits/backpack.h"

#include <fmt/core.h>

#include "engine/language/language.h"
#include "foundation/foundation.h"

namespace ember {

bool CheckBackpackRoom(int count) {
    // Filling the last place is allowed: with 235 held, 5 more fit and 6 do not.
    if (User().PlayerOutfitList.size() + count <= backpackSize) return true;
    ShowTip("TipMess_BackpackFull");
    return false;
}

std::string BackpackCountText() {
    return fmt::format("{}:{}/{}", Translate("Panel_Outfit_Vacancy"), User().PlayerOutfitList.size(), backpackSize);
}

void ReportOutfit(std::string_view eventName, const Data_Outfit& outfit) {
    SDKManager::SendEvent(eventName, {{"Equipment_Name", EnumName(outfit.type)},
                                      {"Equipment_Position", EnumName(outfit.type)},
                                      {"Equipment_Rare", EnumName(outfit.level)}});
}

}  // namespace ember
