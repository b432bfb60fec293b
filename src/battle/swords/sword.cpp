/*
 * Flies a sword as a routine that repeats two steps, a turn toward the target and a straight dash
 * through it, until the sword breaks or no enemy is found. Hits arrive separately through the
 * trigger: each one wears the sword down by the enemy's armor and then lets its record attack.
 * `isFlying` and `isBroken` link the two sides, and the break of the last whole sword ends the
 * level as lost.
 */
#include "battle/swords/sword.h"

#include <algorithm>

#include "battle/effects/item_creater.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "battle/levels/enemies_controller.h"
#include "battle/swords/scabbard.h"
#include "engine/core/clock.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

constexpr float closeEnoughDegrees = 2;
constexpr float creepFactor = 0.4f;
constexpr float overshoot = 2.5f;

float HeadingToward(Vec2 direction) {
    // The sword points up at rotation 0, while atan2 measures from the right, hence the 90
    // degrees. A direction of (1, 0) gives 0 - 90, which wraps to 270.
    return Sword::MakeSureRightRotation(Degrees(std::atan2(direction.y, direction.x)) - 90);
}

bool AnySwordIsWhole() {
    // A record may have no living sword object, so that is tested before the object is read.
    const auto isWhole = [](const auto& record) { return record->sword.IsAlive() && !record->sword->isBroken; };
    return std::ranges::any_of(User().PlayerSwordList, isWhole);
}

}  // namespace

Ref<Sword> Sword::CreatNew(Scabbard& scabbard, const std::shared_ptr<SwordData>& swordDataOfUser) {
    if (!_QelLog::IsNotNull(swordDataOfUser)) return nullptr;
    const Ref<Sword> sword = Tables().SwordPrefab.Instantiate<Sword>(scabbard.GetNode());
    if (!_QelLog::IsNotNull(sword)) return nullptr;
    sword->scabbard = scabbard;
    if (const MatterSwordData* row = UserDataGet::GetMatter(*swordDataOfUser)) {
        sword->spriteRenderer->sprite = row->sprite;
        sword->trailRenderer->color = row->trailColor;
    }
    // Must be set before MakeReady, which reads the record.
    sword->swordData = swordDataOfUser;
    swordDataOfUser->sword = sword;
    sword->MakeReady();
    sword->OnSetChanged(User().setData.effect);
    return sword;
}

void Sword::OnCreate() {
    Listen(EventCode::OnSetChanged_Eff, &Sword::OnSetChanged);
}

void Sword::MakeReady() {
    GetNode().position = {0, 0};
    GetNode().rotation = 0;
    isBroken = isFlying = false;
    swordData->UpdateSwordValue();
    swordData->ResetDuribility();
}

void Sword::Withdraw() {
    SetActive(false);
    // The tween moves the sword by itself, so it is ended too.
    moveTween.Kill();
}

void Sword::Shoot() {
    if (isBroken) return _QelLog::Error(swordData->swordIndex, "is broken but try shoot");
    isFlying = true;
    StartRoutine(Fly());
}

Routine Sword::Fly() {
    Ref<Enemy> target;
    while (!isBroken) {
        // The target is kept until it is gone, so the sword comes back to the same enemy.
        if (!target.IsAlive()) {
            const auto enemy = Enemies().TryGetRandomEnemy();
            if (!enemy) co_return;
            target = enemy->parent;
        }
        // Taken once per pass: the dash goes to where the enemy stood when the turn began.
        const Vec2 aim = target->GetNode().WorldPosition();
        co_await TurnToward(aim);
        co_await DashThrough(aim);
    }
    _QelLog::Print(swordData->swordIndex, "Destroy");
}

Routine Sword::TurnToward(Vec2 aim) {
    Node& node = GetNode();
    // A point inside the turning circle never comes ahead, so after one full circle the sword faces it anyway.
    for (float turned = 0; turned < 360; co_await NextFrame()) {
        const auto speed = static_cast<float>(swordData->_speed);
        // The remainder gives the shorter way round: heading 350 and rotation 10 differ by 340,
        // which becomes -20.
        const float offCourse =
            std::remainder(HeadingToward(aim - node.WorldPosition()) - node.WorldRotation(), 360.0f);
        // The speed also limits the turn in one frame: at speed 8, an error of 30 turns the sword
        // by 8.
        const float turn = std::max(-speed, std::min(offCourse, speed));
        if (std::abs(turn) < closeEnoughDegrees) break;
        node.rotation += turn;
        turned += std::abs(turn);
        const Vec2 ahead = Rotated({0, 1}, node.WorldRotation());
        node.SetWorldPosition(node.WorldPosition() + ahead * (creepFactor * speed * Time::stepLength));
    }
    // Removes the small error that the loop leaves, since the dash follows this rotation.
    node.SetWorldRotation(HeadingToward(aim - node.WorldPosition()));
}

Routine Sword::DashThrough(Vec2 aim) {
    // Aims 2.5 past the target along the heading, so the sword passes through: an aim of (0, 4) at
    // rotation 0 ends at (0, 6.5).
    const Vec2 beyond = aim + Rotated({0, overshoot}, GetNode().WorldRotation());
    const auto speed = static_cast<float>(swordData->_speed);
    moveTween = Animate(this).Move(this, beyond, speed).BySpeed().SetEase(Ease::Linear);
    while (moveTween.IsPlaying()) co_await NextFrame();
}

void Sword::OnTriggerEnter(Collider& other) {
    const Enemy* enemy = other.Get<Enemy>();
    // A sword resting in its holder ignores contacts.
    if (!isFlying || !enemy || !enemy->enemyData) return;
    // This may lose the level and destroy both of us. The blow still lands: both stay readable until the frame ends.
    UpdateDurability(*enemy->enemyData);
    swordData->OnAttack(enemy->enemyData);
    ItemCreater::CreatAttackEff(enemy->GetNode().WorldPosition());
    PlaySound(Tables().ReceiveDamageAudio);
}

void Sword::UpdateDurability(const EnemyData& enemy) {
    if (isBroken) return _QelLog::Warning(swordData->swordIndex, "剑已损坏但尝试降低耐久");
    // Capped at what is left, because the unsigned value would wrap below 0: armor 30 against
    // durability 20 wears 20.
    const uint64_t wear = std::min(enemy.Armor, swordData->_durability);
    swordData->_durability -= wear;
    User().TotalDurability = SaturatingSub(User().TotalDurability, wear);
    // Comes before the broadcast, so listeners already see the broken state.
    if (swordData->_durability == 0) OnBroken();
    _EventCenter::Broadcast(EventCode::OnUpdateDurability);
}

void Sword::OnBroken() {
    // Set before the search below, or this sword would still count as whole.
    isBroken = true;
    isFlying = false;
    Withdraw();
    if (AnySwordIsWhole()) return;
    _EventCenter::Broadcast(EventCode::OnPassFinish, false);
    PlaySound(Tables().PassLoseAudio);
}

float Sword::GetAngle(Vec2 from, Vec2 to) {
    const Vec2 direction = Normalized(to - from);
    // Equal points have no direction, so they give 0.
    if (direction == Vec2{0, 0}) return 0;
    // Measures from up without a side, and the sign of x then adds it: (1, 0) gives -90 and (-1,
    // 0) gives 90.
    const float angle = Degrees(std::atan2(std::abs(direction.x), direction.y));
    return direction.x < 0 ? angle : -angle;
}

}  // namespace ember
