#pragma once

#include "driver/autoplay/hands.h"
#include "screens/venture/venture_panel.h"
#include "screens/weapon/sword_ui.h"
#include "screens/weapon/weapon_panel.h"

// The ways to the tabs of the two hubs. Each answers null when it did not get there.
namespace ember::autoplay {

WeaponPanel* OpenSwords(Hands& hands);
WeaponPanel* OpenAffinities(Hands& hands);
WeaponPanel* OpenOutfits(Hands& hands);
VenturePanel* OpenTower(Hands& hands);
VenturePanel* OpenChallenges(Hands& hands);
VenturePanel* OpenDailyBoss(Hands& hands);

/// On the open tab of swords.
SwordUI& CardOf(const SwordData& sword);

}  // namespace ember::autoplay
