/*
 * Builds a holder with its sword and a dark copy of the sword's sprite, then switches between the
 * two states: at rest with the shadow off, or launched with it on. Resetting and reloading work on
 * the same holder, so its place in the fan survives both.
 */
#include "battle/swords/scabbard.h"

#include "battle/swords/sword.h"
#include "engine/graphics/drawing/sprite_renderer.h"
#include "foundation/foundation.h"

namespace ember {

Ref<Scabbard> Scabbard::CreatNewScabbard(Node& parent, const std::shared_ptr<SwordData>& swordData) {
    Scabbard& scabbard = parent.AddChild("Scabbard").Add<Scabbard>();
    scabbard.GetNode().scale = Vec2(0.11f);
    scabbard.sword = scabbard.CreatNewSword(swordData);
    // Read after the sword is made, because making it resets the record's durability.
    scabbard.defultDurability = swordData->_durability;
    // Needs the sword, whose size and sprite the shadow copies.
    scabbard.AddShadow();
    return scabbard;
}

void Scabbard::AddShadow() {
    GetNode().sorting = Sorting{SortingLayer::UI, 1};
    GetNode().SetSize(sword->spriteRenderer->GetNode().Size());
    swordShadowRenderer = GetNode().Add<SpriteRenderer>();
    swordShadowRenderer->sprite = sword->spriteRenderer->sprite;
    swordShadowRenderer->color = Color::Black(0.5f);
    swordShadowRenderer->SetEnabled(false);
}

Ref<Sword> Scabbard::CreatNewSword(const std::shared_ptr<SwordData>& swordData) {
    return Sword::CreatNew(*this, swordData);
}

void Scabbard::Shoot() {
    isShoot = true;
    swordShadowRenderer->SetEnabled(true);
    sword->Shoot();
}

void Scabbard::ReSetSword() {
    // Stops the movement first; a running tween would pull the sword away from the place MakeReady
    // gives it.
    sword->Withdraw();
    isShoot = false;
    sword->MakeReady();
    sword->SetActive(true);
    swordShadowRenderer->SetEnabled(false);
}

void Scabbard::TryReloadSword(const std::shared_ptr<SwordData>& swordData) {
    // A refused reload returns before `isChanged` is cleared, so the change stays marked.
    if (sword->isBroken || sword->isFlying) {
        return _QelLog::Warning(GetNode().id, "武器状态不允许重载（正在飞行/正坏掉）");
    }
    sword->Destroy();
    sword = CreatNewSword(swordData);
    swordShadowRenderer->sprite = sword->spriteRenderer->sprite;
    isChanged = false;
    _EventCenter::Broadcast(EventCode::OnUpdateDurability);
}

}  // namespace ember
