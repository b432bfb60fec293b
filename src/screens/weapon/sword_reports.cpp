/*
 * Names swords and sends their levels to analytics.
 */
#include "screens/weapon/sword_reports.h"

#include "engine/language/language.h"
#include "foundation/foundation.h"

namespace ember {

std::string SwordName(int weaponLevel) {
    return Translate("SwordName_" + ToText(weaponLevel));
}

// The code ranks by weapon level first only while forgeLevel stays below 10: 7 with +9 gives 79,
// still under 80 for a fresh 8.
int SwordLevelCode(const SwordData& sword) {
    return sword.weaponLevel * 10 + sword.forgeLevel;
}

void ReportSwordLevel(const SwordData& sword) {
    SDKManager::SendEvent("Sword_Level", "Sword_Level", SwordLevelCode(sword), "Weapon_Num", sword.swordIndex);
}

void ReportIfBestSword(const SwordData& sword) {
    const int code = SwordLevelCode(sword);
    for (const auto& other : User().PlayerSwordList) {
        // The sword itself is skipped by its index. A tie stops the report too.
        if (other->swordIndex == sword.swordIndex || SwordLevelCode(*other) < code) continue;
        return _QelLog::Print(code, "未达到最高剑等级:" + ToText(SwordLevelCode(*other)));
    }
    SDKManager::ReportProperty("Sword_Level", code);
    _QelLog::Print(code, "最高剑等级");
}

}  // namespace ember
