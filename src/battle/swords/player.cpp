/*
 * Keeps two lists of holders: all of them, and those that can still launch. A reload rebuilds both
 * from the user's swords, and each ShootSword event takes one random holder out of the second
 * list. Sword hits come back as OnSwordAttack events, on which the unlocked elements roll for
 * their skills. The first reload runs in OnStart, after OnCreate has registered the listeners.
 */
#include "battle/swords/player.h"

#include <algorithm>

#include "battle/effects/item_creater.h"
#include "battle/enemies/enemy_data.h"
#include "battle/levels/enemies_controller.h"
#include "battle/swords/scabbard.h"
#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

constexpr int fanPlaces = 10;
constexpr float degreesApart = 10;

void PlaceInFan(Node& holder, int index, int count) {
    // With 3 holders the tilts are -10, 0 and 10 degrees. An even count has no middle one, so half
    // a step is added: 10 holders run from -45 to 45.
    const int fromMiddle = index - count / 2;
    holder.rotation = static_cast<float>(fromMiddle) * degreesApart + (count % 2 == 0 ? degreesApart / 2 : 0);
    // The places spread twice as wide as the tilts, which keeps the hilts apart.
    holder.SetLocalPosition(Rotated({0, 1}, 2 * holder.rotation));
    // Lowers a holder by 0.02 for each step from the middle. It adjusts the position just set, so
    // it has to come last.
    holder.SetWorldPosition(holder.WorldPosition() - Vec2{0, 0.02f * static_cast<float>(std::abs(fromMiddle))});
}

}  // namespace

void Player::OnCreate() {
    GameSet::instance().player = this;
    Listen(EventCode::ShootSword, &Player::ShootSword);
    Listen(EventCode::OnSwordAttack, &Player::RollElementSkills);
    Listen(EventCode::OnUpdataLockData, &Player::UpdateElementLocks);
}

void Player::OnStart() {
    ReloadScabbard(false);
    User().LockData.UpdateLockData();
    _EventCenter::Broadcast(EventCode::UpdateAllSword);
}

void Player::OnFrame() {
    const Input& input = App<Input>();
    if (input.WentDown(PointerButton::Primary)) ItemCreater::CreatClickEff(input.PointerPosition());
}

void Player::ShootSword() {
    // Without an enemy the flight would end at once and the holder would be used up for nothing.
    // The empty test also keeps the random pick below in range.
    if (!IsCanShoot() || !Enemies().IsHaveEnemy()) return;
    const auto chosen = canUseScabbardList.begin() + RandomInt(0, static_cast<int>(canUseScabbardList.size()));
    (*chosen)->Shoot();
    canUseScabbardList.erase(chosen);
}

void Player::ReloadScabbard(bool /*unused*/) {
    for (; !scabbardList.empty(); scabbardList.pop_back()) scabbardList.back()->Destroy();
    for (const auto& swordData : User().PlayerSwordList) {
        // A sword at level 0 gets no holder.
        if (swordData->weaponLevel != 0) AddScabbard(swordData);
    }
    UpdateScabbardPos();
    for (const Ref<Scabbard>& scabbard : scabbardList) scabbard->ReSetSword();
    // Runs after the resets, because each ReSetSword refreshes the values and durability of its
    // sword's record.
    User().UpdateSwordTotalValue();
    // A copy, so launching removes holders from this list while `scabbardList` keeps them.
    canUseScabbardList = scabbardList;
}

void Player::AddSwordLevel_1(const std::shared_ptr<SwordData>& swordData) {
    // Adds just the new holder, so those that have already launched stay out.
    canUseScabbardList.push_back(AddScabbard(swordData));
    UpdateScabbardPos();
}

void Player::CreatNewSowrd(const std::shared_ptr<SwordData>& swordData) {
    AddScabbard(swordData);
    canUseScabbardList = scabbardList;
}

Ref<Scabbard> Player::AddScabbard(const std::shared_ptr<SwordData>& swordData) {
    return scabbardList.emplace_back(Scabbard::CreatNewScabbard(GetNode(), swordData));
}

void Player::UpdateScabbardPos() {
    const int count = static_cast<int>(scabbardList.size());
    for (int i = 0; i < count; ++i) {
        Node& holder = scabbardList[i]->GetNode();
        holder.id = "Scabbard " + ToText(i);
        // With 12 holders, 0 to 9 form the fan, and 10 and 11 take extra places 0 and 1.
        if (i < fanPlaces) {
            PlaceInFan(holder, i, std::min(count, fanPlaces));
        } else if (const Node* anchor = GetExtraScabbardPos(i - fanPlaces)) {
            holder.SetWorldRotation(0);
            holder.SetWorldPosition(anchor->WorldPosition());
        }
    }
}

Node* Player::GetExtraScabbardPos(int index) const {
    if (index >= 0 && index < std::ssize(extraScabbardPosList)) return extraScabbardPosList[index].Get();
    _QelLog::Error(extraScabbardPosList.size(), "");
    return nullptr;
}

void Player::RollElementSkills(SwordData& swordData, const std::shared_ptr<EnemyData>& enemyData) {
    for (const auto& element : User().PlayerLMList) {
        // Each element rolls for itself, so one hit can set off several skills.
        if (!element->isLock && element->RA()) element->PlaySkill(swordData, enemyData);
    }
}

void Player::UpdateElementLocks() {
    // The unlock level itself is enough: an element with level 5 is locked at 4 and open at 5.
    for (const auto& element : User().PlayerLMList) element->isLock = User().MaxPassLevel < element->unLockLevel;
    _EventCenter::Broadcast(EventCode::OnUpdateLM);
}

}  // namespace ember
