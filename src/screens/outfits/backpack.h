#pragma once

#include <string>
#include <string_view>

namespace ember {

class Data_Outfit;

/// Draws stop at this many unworn outfits. Bought ones are kept beyond it, since they were paid for, and so are
/// taken-off ones.
inline constexpr size_t backpackSize = 240;

/// Whether the backpack can take `count` more outfits; when it cannot, the player is told. Asked before a draw is
/// paid for, so that keys or a video never buy outfits that there is no room to keep.
bool CheckBackpackRoom(int count);
std::string BackpackCountText();
void ReportOutfit(std::string_view eventName, const Data_Outfit& outfit);

}  // namespace ember
