/*
 * Wires and redraws the weapon panel's tab of affinity cards. The selection is not stored:
 * SelectedAffinity reads it back from the toggles, so the handlers have to cope with no card being
 * on. Selecting a card or trying an upgrade goes through UpdatePanel_2, which rebinds the cards to
 * the player's list and then redraws the cost and the description. A new affix changes only the
 * text, so it comes back through DescribeAffinity alone.
 */
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/game_manager.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/elements/get_lm_affix_panel.h"
#include "screens/elements/lm_ui.h"
#include "screens/weapon/weapon_panel.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

constexpr Color highlightColor = Color::FromBytes(211, 74, 67);

std::string StoryOf(const LMData& element) {
    const std::string odds = _Expand::AddColor(ToText(element.odds) + "%", highlightColor);
    // With a value of 150 this reads "[Attack*150%]", the first word being translated.
    const std::string damage =
        _Expand::AddColor(fmt::format("[{0}*{1}%]", Translate("Attack"), element.value), highlightColor);
    // The damage holds a "*" and the description may hold a "!", so each goes in after its own mark is gone.
    const std::string story = Replace(Term("Panel_Venture_2_LMMess", odds), "!", damage);
    return Replace(story, "?", TermOf("Panel_Venture_2_", element.lmEnum, "Mess"));
}

}  // namespace

void WeaponPanel::SetUpAffinityTab() {
    for (const Ref<LMUI>& card : lmUIList) {
        OnToggle(card->toggle, [this, card](bool isOn) {
            // Turning a card off skips the redraw and only changes that card's own mark.
            if (isOn) UpdatePanel_2();
            card->SetChoose(isOn);
        });
    }
    OnTap(lmUpBtn, [this] {
        if (const auto element = SelectedAffinity()) element->TryUpLmLevel();
        UpdatePanel_2();
    });
    OnTap(getNewAffixBtn, [this] {
        const auto element = SelectedAffinity();
        if (!element) return;
        // The callback holds a share of the element, so the record outlives however long the affix
        // panel keeps the callback.
        Manager().getLMAffixPanel.As<GetLMAffixPanel>()->ShowUI(element,
                                                                [this, element] { DescribeAffinity(*element); });
    });
}

std::shared_ptr<LMData> WeaponPanel::SelectedAffinity() const {
    const auto card = std::ranges::find_if(lmUIList, [](const Ref<LMUI>& each) { return each->toggle->IsOn(); });
    return card == lmUIList.end() ? nullptr : (*card)->lmData;
}

void WeaponPanel::UpdatePanel_2() {
    // Cards and records are matched by position, and `at` demands a record for each card.
    for (size_t i = 0; i < lmUIList.size(); ++i) lmUIList[i]->Init(User().PlayerLMList.at(i));
    const auto element = SelectedAffinity();
    if (!element) return;
    const uint64_t cost = element->GetLmUpNeedsLS();
    // Holding exactly the cost is enough: for a cost of 50, an LSNum of 50 passes and 49 does not.
    lmUpNeedsText->SetText(CostText(OutOf(cost, element->LSNum), element->LSNum >= cost));
    if (const MatterLMData* row = UserDataGet::GetMatter(element->lmEnum)) lmUpNeedsLSIcon->sprite = row->rewardIcon;
    DescribeAffinity(*element);
}

void WeaponPanel::DescribeAffinity(const LMData& element) {
    lmStoryText->SetText(StoryOf(element));
    GetLMAffixPanel::UpdateAffixText(affixTextList, element.affixList);
}

}  // namespace ember
