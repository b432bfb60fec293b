/*
 * Puts a fresh copy of a prefab into the scene and hands the component found on it its starting
 * data. The public functions differ mainly in the prefab they take from Tables() and in the place
 * they choose; the shared work lies in the helpers above them. Make instantiates and positions,
 * and the effect, skill and reward helpers then start what it returns. No state is kept here, so
 * once started an object runs on its own. The player's settings decide whether some effects and
 * the damage numbers appear, but skills and rewards don't ask them.
 */
#include "battle/effects/item_creater.h"

#include "battle/effects/eff.h"
#include "battle/effects/reward_obj.h"
#include "battle/effects/rising_text.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_health_bar.h"
#include "battle/game_manager.h"
#include "battle/levels/enemies_controller.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_lei.h"
#include "battle/skills/skill_yun_shi.h"
#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/graphics/view/view.h"
#include "engine/scene/template.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// Empty, and logged, when the template lacks that component.
template <class T>
Ref<T> Make(const Template& prefab, Vec2 pos) {
    Node& node = prefab.Instantiate(ItemCreater::parent());
    // Placed before the component is looked up, so that callers can start what they get back at
    // once.
    node.SetWorldPosition(pos);
    const Ref<T> made = node.Get<T>();
    _QelLog::IsNotNull(made);
    return made;
}

void PlayEffect(const Template& prefab, Vec2 pos) {
    if (const Ref<Eff> effect = Make<Eff>(prefab, pos)) effect->Play();
}

// The setting is read at each call, so a change applies from the next effect on.
void PlayOptionalEffect(const Template& prefab, Vec2 pos) {
    if (User().setData.effect) PlayEffect(prefab, pos);
}

// Starts the skill where the enemy stands at this moment. The target must not be null, and its
// figure must still be there, since the position is read through it.
void CastOn(const Template& prefab, const ItemCreater::Target& enemy, uint64_t damage) {
    const Ref<Skill_Base> skill = Make<Skill_Base>(prefab, enemy->parent->GetNode().WorldPosition());
    if (skill) skill->Play(enemy, damage);
}

// Picks the start at random within the area, so that rewards given together don't all rise from
// one spot. The address handed to Fly is needed only during that call, because the icon takes its
// own copy.
void FlyReward(const RewardData& rewardData, const Rect& area) {
    if (rewardData.number == 0) return _QelLog::Warning(0, "奖励值为0?");
    const Vec2 pos{RandomFloat(area.min.x, area.max.x), RandomFloat(area.min.y, area.max.y)};
    if (const Ref<RewardObj> icon = Make<RewardObj>(Tables().rewardObjPrefab, pos)) icon->Fly(&rewardData);
}

Vec2 FieldCenter() {
    return Enemies().GetNode().WorldPosition();
}

}  // namespace

// Needs the manager to be registered already, which GameManager::OnCreate does.
Node& ItemCreater::parent() {
    return *Manager().ItemCreaterParent;
}

Node& ItemCreater::tipsParent() {
    return *Manager().TipsUIParent;
}

void ItemCreater::CreatRewardObj(const RewardData& rewardData) {
    FlyReward(rewardData, {{-2, 1}, {2, 2}});
}

// With pos at (1, 2) the icon starts at an x between 0.7 and 1.3 and a y between 1.8 and 2.2.
void ItemCreater::CreatRewardObj(const RewardData& rewardData, Vec2 pos) {
    constexpr Vec2 scatter{0.3f, 0.2f};
    FlyReward(rewardData, {pos - scatter, pos + scatter});
}

// Goes round Make, because a tip hangs under a parent of its own and Init sets its position.
void ItemCreater::CreatTipUI(const std::string& content) {
    const Ref<TipsUI> tip = Tables().tipsUIPrefab.Instantiate<TipsUI>(tipsParent());
    if (_QelLog::IsNotNull(tip)) tip->Init(tipsParent().WorldPosition(), content);
}

void ItemCreater::CreatEnemyHealthBar(const Target& enemyData) {
    const Vec2 pos = enemyData->parent->GetNode().WorldPosition();
    if (const auto bar = Make<EnemyHealthBar>(Tables().EnemyHealthBarPrefab, pos)) bar->Init(enemyData);
}

void ItemCreater::CreatAttackEff(Vec2 pos) {
    PlayOptionalEffect(Tables().AttackPrefab, pos);
}

void ItemCreater::CreatSmokeEff(Vec2 pos) {
    PlayOptionalEffect(Tables().SmokePrefab, pos);
}

void ItemCreater::CreatClickEff(Vec2 screenPos) {
    PlayOptionalEffect(Tables().ClickPrefab, App<View>().ScreenToWorld(screenPos));
}

void ItemCreater::CreatCompeletEff() {
    PlayOptionalEffect(Tables().CompletePrefab, parent().WorldPosition());
}

void ItemCreater::CreatDamageText(Vec2 pos, uint64_t value, bool isDouble) {
    if (!User().setData.damageText) return;
    if (const auto number = Make<DamageTextObj>(Tables().DamageTextPrefab, pos))
        number->ShowDamage(pos, value, isDouble);
}

// Appears whatever the effect setting says, unlike the attack and smoke effects.
void ItemCreater::CreatHuo_EFF(Vec2 pos) {
    PlayEffect(Tables().Huo_EffPrefab, pos);
}

void ItemCreater::CreatSkill_Bing(const Target& enemy, uint64_t damage) {
    CastOn(Tables().Bing_SkillPrefab, enemy, damage);
}

void ItemCreater::CreatBody_Huo(const Target& enemy, uint64_t damage) {
    CastOn(Tables().Huo_BodyPrefab, enemy, damage);
}

void ItemCreater::CreatSkill_Huo(const Target& enemy, uint64_t damage) {
    CastOn(Tables().Huo_SkillPrefab, enemy, damage);
}

void ItemCreater::CreatSKill_YunShi(const Target& enemy, uint64_t damage) {
    CastOn(Tables().YunShi_SkillPrefab, enemy, damage);
}

void ItemCreater::CreatSKill_FengRen(const Target& enemy, uint64_t damage) {
    CastOn(Tables().FengRen_SkillPrefab, enemy, damage);
}

void ItemCreater::CreatSKill_Lei(const Target& enemy, uint64_t damage) {
    CastOn(Tables().Lei_SkillPrefab, enemy, damage);
}

void ItemCreater::CreatSKill_DaYunShi(uint64_t damage) {
    if (const auto shower = Make<Skill_DaYunShi>(Tables().DaYunShi_SkillPrefab, FieldCenter())) shower->Play(damage);
}

// Strikes up to 1 beside the field's centre and 0.2 above or below it. It has no target, so
// Skill_Lei::Play has to cope with an empty one.
void ItemCreater::CreatSKill_LeiBao(uint64_t damage) {
    const Vec2 pos = FieldCenter() + Vec2{RandomFloat(-1, 1), RandomFloat(-0.2f, 0.2f)};
    if (const auto bolt = Make<Skill_Lei>(Tables().LeiBao_SkillPrefab, pos)) bolt->Play(nullptr, damage);
}

}  // namespace ember
