#pragma once

#include <cstdint>
#include <optional>

#include "foundation/records/sword_data.h"
#include "foundation/tables/kinds.h"

// What the scripted player makes of the state. Nothing here changes it.
namespace ember::autoplay {

/// The strongest sword, which is fed first: one weapon level more is worth more than a second sword of the same.
const SwordData& Lead();
/// The price of a forge of the lead sword, against which every other price is weighed.
float Yardstick();
/// Whether the player can pay the price, and it is at most `share` of the yardstick.
bool IsWorthPaying(uint64_t price, float share);

/// The next ore to mine, for the lead sword before the others; empty when all the planned evolutions are provided for.
std::optional<OreEnum> WantedOre();
/// Whether the sword can evolve now without taking ore from one that comes before it.
bool HasOreToEvolve(const SwordData& sword);
/// The lead sword is fully forged, and the pick-axes in hand cannot bring its ore.
bool IsHeldUpByOre();

/// Whether the guide task on show is of this kind, and not done yet.
bool TaskAsksFor(TaskEnum kind);

}  // namespace ember::autoplay
