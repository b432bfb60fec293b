#include "driver/autoplay/judgement.h"

#include <algorithm>
#include <map>

#include "foundation/foundation.h"
#include "ui/guide/bottom_ui_controller.h"

namespace ember::autoplay {
namespace {

/// One step of the plan for which ore is gathered.
struct Evolution {
    const SwordData* sword;
    int fromLevel;
};

using OreCounts = std::map<OreEnum, int>;

/// The weakest sword that waits for ore, since its ore is the cheapest.
const SwordData* NextFollower() {
    const SwordData* next = nullptr;
    for (const auto& sword : User().PlayerSwordList) {
        if (sword.get() == &Lead() || !sword->CanEvolve()) continue;
        if (!next || sword->weaponLevel < next->weaponLevel) next = sword.get();
    }
    return next;
}

/// The lead's next two evolutions, and a follower's: last, unless it is a blank or the task calls for it. Then it comes
/// first, since the lead's ore can take many minutes to gather, and a blank holds up the purchase of the next sword.
std::vector<Evolution> Plan() {
    const SwordData& lead = Lead();
    std::vector<Evolution> plan{{&lead, lead.weaponLevel}, {nullptr, lead.weaponLevel + 1}};
    if (const SwordData* follower = NextFollower()) {
        const bool isUrgent = follower->weaponLevel == 0 || TaskAsksFor(TaskEnum::EvolveSword);
        plan.insert(isUrgent ? plan.begin() : plan.end(), {follower, follower->weaponLevel});
    }
    std::erase_if(plan, [](Evolution step) { return step.fromLevel >= std::ssize(Tables().ForgeNeedsOreList); });
    return plan;
}

void AddPrice(OreCounts& counts, int weaponLevel) {
    for (const OreData& ore : Tables().ForgeNeedsOreList[weaponLevel].oreData) counts[ore.enum_] += ore.count;
}

int Lacking(OreEnum kind, int count) {
    return std::max(0, count - OreData(kind, 0).GetHasNumber());
}

bool IsDiscovered(OreEnum kind) {
    return User().UnlockedWeaponLevel >= UserDataGet::GetMatter(kind)->unLockLevel;
}

}  // namespace

const SwordData& Lead() {
    const auto rank = [](const auto& sword) { return std::pair(sword->weaponLevel, sword->forgeLevel); };
    return **std::ranges::max_element(User().PlayerSwordList, {}, rank);
}

float Yardstick() {
    return 3 * static_cast<float>(Lead().ForgedAttack());
}

bool IsWorthPaying(uint64_t price, float share) {
    return User().Money >= price && static_cast<float>(price) <= share * Yardstick();
}

std::optional<OreEnum> WantedOre() {
    OreCounts needs;
    for (const Evolution& step : Plan()) {
        AddPrice(needs, step.fromLevel);
        for (const auto& [kind, count] : needs) {
            if (Lacking(kind, count) > 0 && IsDiscovered(kind)) return kind;
        }
    }
    return std::nullopt;
}

bool HasOreToEvolve(const SwordData& sword) {
    OreCounts needs;
    for (const Evolution& step : Plan()) {
        AddPrice(needs, step.fromLevel);
        if (step.sword != &sword) continue;
        const auto isThere = [&](const OreData& ore) { return Lacking(ore.enum_, needs[ore.enum_]) == 0; };
        return sword.CanEvolve() && std::ranges::all_of(Tables().ForgeNeedsOreList[step.fromLevel].oreData, isThere);
    }
    return false;
}

bool IsHeldUpByOre() {
    const SwordData& lead = Lead();
    if (!lead.CanEvolve() || lead.weaponLevel >= std::ssize(Tables().ForgeNeedsOreList)) return false;
    int pickAxes = 0;
    for (const OreData& ore : Tables().ForgeNeedsOreList[lead.weaponLevel].oreData) {
        pickAxes += Lacking(ore.enum_, ore.count) * UserDataGet::GetMatter(ore.enum_)->needPower;
    }
    return pickAxes > User().PickAxe;
}

bool TaskAsksFor(TaskEnum kind) {
    const BottomUIController& bar = *GameSet::instance().bottomUIController;
    return bar.currentTask == kind && !bar.isTaskFinish;
}

}  // namespace ember::autoplay
