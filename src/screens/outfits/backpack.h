#pragma once

#include <string>
#include <string_view>

namespace ember {

class Data_Outfit;

/// Draws stop at this many unworn outfits. Bought and taken-off ones are kept beyond it.
inline constexpr size_t backpackSize = 240;

/// Whether the backpack can take `count` more outfits; when it cannot, the player is told.
bool CheckBackpackRoom(int count);
std::string BackpackCountText();
void ReportOutfit(std::string_view eventName, const Data_Outfit& outfit);

}  // namespace ember
