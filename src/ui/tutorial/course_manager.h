#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "foundation/presentation/game_component.h"
#include "foundation/tables/kinds.h"

namespace ember {

/// Knows where the tutorial and the feature tips point, and puts the tips' fingers there.
class CourseManager : public GameComponent {
public:
    /// One target for each step of the tutorial. The weapon hub fills in those that lie on its cards.
    std::vector<Ref<Node>> TeachTriggerList;
    /// By `TipEnum`.
    std::vector<Ref<Node>> TipsTriggerList;
    bool IsVentureTiping = false;
    bool IsExerciseTiping = false;
    bool IsSkillTiping = false;
    bool IsWeaponTiping = false;
    Template TipFingerPrefab;
    /// The tabs that three of the tips lead on to.
    Ref<Node> outfitTab, challengeTab, bossTab;

    FIELDS(GameComponent, TeachTriggerList, TipsTriggerList, TipFingerPrefab, outfitTab, challengeTab, bossTab)

    void Tip(TipEnum tip);
    void CreatTipFinger(Ref<Node> target, Action onTap = {});

private:
    void OnCreate() override;
    void TipOnce(Ref<Node> target, bool& isTiping);
    void TipThenTab(Ref<Node> target, Ref<Node> tab);
};

}  // namespace ember
