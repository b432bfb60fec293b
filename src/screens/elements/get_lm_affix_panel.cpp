/*
 * Rolls a whole new set of affixes for one LMData, which the player then keeps or drops. Roll
 * stores both outcomes as closures in yesCall and noCall; the RerollPanel base takes the souls
 * beforehand and runs one of them afterwards. The old list stays in place until Accept replaces
 * it. Either way, Report counts and sends each affix of the set.
 */
#include "screens/elements/get_lm_affix_panel.h"

#include <fmt/core.h>

#include <array>
#include <string>

#include "engine/language/language.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// By `LMAffixData::AffixEnum`.
constexpr std::array affixTerms{"Affix_AllAttackUp", "Affix_AllCriticalHitOddsUp", "Affix_AllSwordSpeedUp",
                                "Affix_AllCriticalHitDamageUp", "Affix_LmRaOdds"};

/// By `LMData::LMEnum`.
constexpr std::array rerollCounters{&SaveSDKData::RegetLmAffixCounter_Fire, &SaveSDKData::RegetLmAffixCounter_Ice,
                                    &SaveSDKData::RegetLmAffixCounter_Soil, &SaveSDKData::RegetLmAffixCounter_Wind,
                                    &SaveSDKData::RegetLmAffixCounter_Mine};

// Levels up to 2 give 1 affix, level 3 gives 2, levels 4 and 5 give 3, and higher ones give 4.
int AffixCountAt(int level) {
    if (level <= 3) return level == 3 ? 2 : 1;
    return level <= 5 ? 3 : 4;
}

std::string TextOf(const LMAffixData& affix) {
    // Checked against the table's size below, so a kind without a term gets an empty name instead
    // of reading past the end.
    const auto kind = static_cast<size_t>(affix.affixEnum);
    const std::string text = fmt::format("[{}]{}+{}%", EnumName(affix.affixLevel),
                                         kind < affixTerms.size() ? Translate(affixTerms[kind]) : "",
                                         UserDataGet::GetLMValue(affix.affixEnum, affix.affixLevel));
    return UserDataGet::AddColorOfLevel(text, static_cast<int>(affix.affixLevel));
}

}  // namespace

void GetLMAffixPanel::UpdateAffixText(const std::vector<Ref<Text>>& lines, const Affixes& affixes) {
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i]->SetActive(i < affixes.size());
        if (i < affixes.size()) lines[i]->SetText(TextOf(*affixes[i]));
    }
}

void GetLMAffixPanel::ShowUI(std::shared_ptr<LMData> data, Action onDecided) {
    if (!_QelLog::IsNotNull(data)) return;
    // Must be set before Open, which refreshes the cost and so reads lmData.
    lmData = std::move(data);
    UpdateAffixText(oldAffixTextList, lmData->affixList);
    UpdateAffixText(newAffixTextList, {});
    callBack = std::move(onDecided);
    Open();
}

void GetLMAffixPanel::UpdateGetAffixBtn() {
    needsLS = Cost();
    hasLS = User().Souls;
    ShowCost(needsLS, hasLS);
}

void GetLMAffixPanel::Roll() {
    Affixes rolled(AffixCountAt(lmData->level));
    for (auto& affix : rolled) affix = LMAffixData::CreatRandAffix(*lmData);
    UpdateAffixText(newAffixTextList, rolled);
    // Each closure copies the list but shares the affix objects, so what is kept is exactly what
    // was shown.
    yesCall = [this, rolled] { Accept(rolled); };
    noCall = [this, rolled] { Report(rolled, false); };
}

void GetLMAffixPanel::Accept(const Affixes& rolled) {
    Report(rolled, true);
    // Clear must run while the old list is in place and Apply once the new one is, so the
    // assignment stays between them.
    lmData->Clear();
    lmData->affixList = rolled;
    lmData->Apply();
    UpdateAffixText(oldAffixTextList, rolled);
    _EventCenter::Broadcast(EventCode::UpdateAllSword);
}

void GetLMAffixPanel::Report(const Affixes& rolled, bool isKept) const {
    int64_t& counter = User().SDKData.*rerollCounters.at(static_cast<size_t>(lmData->lmEnum));
    for (const auto& affix : rolled) {
        // Counts affixes, not rolls: a set of 3 on a counter at 10 sends 11, 12 and 13.
        counter = SaturatingAdd(counter, 1);
        SDKManager::SendEvent("Element_Refresh", {{"Refresh_Times", counter},
                                                  {"Element_Type", EnumName(lmData->lmEnum)},
                                                  {"Element_Rare", EnumName(affix->affixLevel)},
                                                  {"Element_Skill", isKept ? EnumName(affix->affixEnum) : ""}});
    }
}

}  // namespace ember
