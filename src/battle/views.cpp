/*
 * Connects the abstract battle, fan and panel views to the running game. The three classes hold no
 * state of their own: each call is handed on at once to the enemies controller, the item creator,
 * the player or the game manager, so an answer reflects the scene at that moment.
 * ProvideBattleViews registers one object for each interface, and callers then need to know only
 * the interface.
 */
#include "battle/views.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/item_creater.h"
#include "battle/enemies/enemy_data.h"
#include "battle/game_manager.h"
#include "battle/levels/enemies_controller.h"
#include "battle/swords/player.h"
#include "battle/swords/scabbard.h"
#include "battle/swords/sword.h"
#include "engine/core/lifetime.h"
#include "foundation/foundation.h"
#include "foundation/presentation/ui.h"

namespace ember {
namespace {

class SceneBattle final : public BattleView {
    void ShowTip(const std::string& text) override { ItemCreater::CreatTipUI(text); }
    void StartNormalLevel(int level) override { Enemies().CreatEnemyForLevel(level, PassType::Normal, {}, {}); }
    // The list is returned by value, so a caller can loop over it while its own damage changes
    // enemyList.
    std::vector<Target> LivingEnemies() override { return Enemies().enemyList; }
    void Damage(EnemyData& enemy, uint64_t damage, DamageType type) override { enemy.ReceiveDamage(damage, type); }
    void CastThunderbolt(uint64_t damage) override { ItemCreater::CreatSKill_LeiBao(damage); }
    void CastMeteorShower(uint64_t damage) override { ItemCreater::CreatSKill_DaYunShi(damage); }

    void CastElement(LMEnum element, const Target& enemy, uint64_t damage) override {
        // A value without a case here falls out of the switch and casts nothing.
        switch (element) {
            case LMEnum::Fire: return ItemCreater::CreatBody_Huo(enemy, damage);
            case LMEnum::Ice: return ItemCreater::CreatSkill_Bing(enemy, damage);
            case LMEnum::Soil: return ItemCreater::CreatSKill_YunShi(enemy, damage);
            case LMEnum::Wind: return ItemCreater::CreatSKill_FengRen(enemy, damage);
            case LMEnum::Mine: return ItemCreater::CreatSKill_Lei(enemy, damage);
        }
    }
};

class SceneFan final : public FanView {
    // Dereferences the player without a check, so the methods that go through it may be called
    // only while GameSet holds a player.
    static Player& Fan() { return *GameSet::instance().player; }

    std::vector<HeldSword> WholeSwords() override {
        std::vector<HeldSword> whole;
        for (const Ref<Scabbard>& holder : Fan().scabbardList) {
            // Broken swords are passed over, so positions in the result need not match those in
            // scabbardList: of three holders with the second broken, the third comes back at index
            // 1.
            if (!holder->sword->isBroken) whole.push_back({holder->sword->swordData, holder->GetDefultDurability()});
        }
        return whole;
    }
    void MarkForged(const SwordData& record) override {
        // A record without a sword has no scabbard to flag and is left as it is.
        if (record.sword) record.sword->scabbard->isChanged = true;
    }
    void AddSword(const std::shared_ptr<SwordData>& record) override { Fan().AddSwordLevel_1(record); }
    void Rebuild() override { Fan().ReloadScabbard(false); }
};

class ScenePanels final : public PanelsView {
    Ref<UI> Find(PanelKind kind) override {
        const GameManager* manager = GameSet::instance().gameManager.Get();
        // Callers must be ready for null, which is also the answer while there is no game manager.
        if (!manager) return nullptr;
        switch (kind) {
            case PanelKind::Store: return manager->iapPanel;
            case PanelKind::Subscription: return manager->iap_SubscribePanel;
            case PanelKind::OutfitOffer: return manager->iap_OutfitPanel;
            case PanelKind::SignIn: return manager->signInBonusPanel;
            case PanelKind::JadeOffer: return manager->getJadePanel;
            case PanelKind::SoulsOffer: return manager->getSoulsPanel;
            case PanelKind::RewardList: return manager->rewardGroupPanel;
            case PanelKind::Notice: return manager->floatTipPanel;
            case PanelKind::Message: return manager->messagePanel;
            case PanelKind::Tutorial: return manager->TeachPanel;
        }
        // Reached only by a value that matches no case; without it such a call would run off the
        // end of a function that has to return a Ref.
        return nullptr;
    }
};

}  // namespace

void ProvideBattleViews() {
    Provide<BattleView>(std::make_unique<SceneBattle>());
    Provide<FanView>(std::make_unique<SceneFan>());
    Provide<PanelsView>(std::make_unique<ScenePanels>());
}

}  // namespace ember
