/*
 * Turns a feature tip into fingers on the screen. Tip finds the target by the enum's value and
 * takes one of two ways: a single finger guarded by a flag, or a finger whose tap leads to a
 * second one on a tab.
 */
#include "ui/tutorial/course_manager.h"

#include <utility>

#include "foundation/foundation.h"
#include "ui/tutorial/tip_finger_ui.h"

namespace ember {

void CourseManager::OnCreate() {
    GameSet::instance().CourseManager = this;
}

void CourseManager::Tip(TipEnum tip) {
    // The list needs an entry for each TipEnum value, in that order; `at` throws when one is
    // missing.
    const Ref<Node> target = TipsTriggerList.at(static_cast<size_t>(tip));
    switch (tip) {
        case TipEnum::Venture: return TipOnce(target, IsVentureTiping);
        case TipEnum::Exercise: return TipOnce(target, IsExerciseTiping);
        case TipEnum::Skill: return TipOnce(target, IsSkillTiping);
        case TipEnum::Weapon: return TipOnce(target, IsWeaponTiping);
        case TipEnum::Outfit: return TipThenTab(target, outfitTab);
        case TipEnum::Venture_LM: return TipThenTab(target, challengeTab);
        case TipEnum::Venture_Boss: return TipThenTab(target, bossTab);
    }
}

void CourseManager::TipOnce(Ref<Node> target, bool& isTiping) {
    // A call made while the flag is set does nothing. The callback keeps a reference to the flag,
    // so `isTiping` must outlive the finger, as the members passed by Tip do.
    if (!std::exchange(isTiping, true)) CreatTipFinger(target, [&isTiping] { isTiping = false; });
}

void CourseManager::TipThenTab(Ref<Node> target, Ref<Node> tab) {
    CreatTipFinger(target, [this, tab] { CreatTipFinger(tab); });
}

void CourseManager::CreatTipFinger(Ref<Node> target, Action onTap) {
    TipFingerPrefab.Instantiate<TipFingerUI>(GetNode())->Init(target, std::move(onTap));
}

}  // namespace ember
