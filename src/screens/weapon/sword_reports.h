#pragma once

#include <string>

namespace ember {

class SwordData;

std::string SwordName(int weaponLevel);
/// Both levels as one number, as analytics knows a sword: 73 is weapon level 7, forged three times.
int SwordLevelCode(const SwordData& sword);
void ReportSwordLevel(const SwordData& sword);
/// Sets the player's "Sword_Level" when every other sword is below this one.
void ReportIfBestSword(const SwordData& sword);

}  // namespace ember
