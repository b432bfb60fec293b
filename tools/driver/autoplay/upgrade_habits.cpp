/*
 * Spends money, jade and souls on lasting upgrades, and raises affinities. A habit returns false
 * while nothing is worth buying, and true once it has set out, whether or not its taps succeeded.
 * Train and StudySkills hand their chooser to BuyLevels, which asks it again before each tap. The
 * two affix habits share Reroll, which weighs the roll on the screen against the affixes already
 * held.
 */
#include <algorithm>

#include "driver/autoplay/habits.h"
#include "driver/autoplay/hubs.h"
#include "driver/autoplay/judgement.h"
#include "screens/elements/get_lm_affix_panel.h"
#include "screens/elements/get_sword_affix_panel.h"
#include "screens/training/exercise_panel.h"
#include "screens/training/skill_panel.h"
#include "ui/hud/player_skill_of_button_ui.h"

namespace ember::autoplay {
namespace {

constexpr int mostLevelsInAVisit = 15;
constexpr int mostRollsInAVisit = 3;
constexpr float skillShare = 0.05f;
/// Two affixes of grade A.
constexpr int goodSwordScore = 8;

/// What a level is worth: as a share of the yardstick, or for those sold for jade, against each other.
float WorthOf(ExerciseEnum kind) {
    switch (kind) {
        case ExerciseEnum::MoneyUp:
        case ExerciseEnum::ForgeOdds:
        case ExerciseEnum::ForgeNeedsMoneyReduce:
        case ExerciseEnum::DoubleOreOdds:
        case ExerciseEnum::SwordDoubleForgeOddsUp:
        case ExerciseEnum::MaxPickAxe: return 0.25f;
        case ExerciseEnum::PickAxeRecoverTimeReduce: return 1;
        default: return 0.05f;
    }
}

bool IsSoldForJade(const ExerciseData& entry) {
    return entry.needsType == MatterExericeData::UpLevelNeedsType::Jade;
}

/// The best value among the trainings of one currency, or null when they are all at their top.
const ExerciseData* BestTraining(bool forJade) {
    // Price for each unit of worth. A price of 400 at a worth of 0.25 comes to 1600, and beats 100
    // at 0.05, which comes to 2000.
    const auto cost = [](const ExerciseData& entry) {
        return static_cast<float>(entry.GetNeedsMoney()) / WorthOf(entry.exerciseEnum);
    };
    const ExerciseData* best = nullptr;
    for (const auto& entry : User().PlayerExerciseList) {
        // Prices in jade and in other currencies cannot be compared, so one call looks at one kind
        // only.
        if (entry->level >= entry->maxLevel || IsSoldForJade(*entry) != forJade) continue;
        if (!best || cost(*entry) < cost(*best)) best = entry.get();
    }
    return best;
}

const ExerciseData* NextTraining() {
    // Jade goes first and is not held against the yardstick: having enough is reason to buy. When
    // the best jade training is too dear, no cheaper one is tried, and the choice passes to the
    // others.
    const ExerciseData* best = BestTraining(true);
    if (best && User().Jade >= best->GetNeedsMoney()) return best;
    best = BestTraining(false);
    if (!best) return nullptr;
    // The guide task raises the limit to the whole yardstick. Without it, a training worth 0.25
    // may cost at most a quarter of that.
    const float share = TaskAsksFor(TaskEnum::AddExerciseLevel) ? 1 : WorthOf(best->exerciseEnum);
    return IsWorthPaying(best->GetNeedsMoney(), share) ? best : nullptr;
}

const PlayerSkillData* NextSkill() {
    const float share = TaskAsksFor(TaskEnum::AddSkillLevel) ? 1 : skillShare;
    const PlayerSkillData* cheapest = nullptr;
    for (const auto& skill : User().PlayerSkillList) {
        if (skill->level >= skill->maxLevel || IsSkillLocked(*skill)) continue;
        if (!cheapest || skill->GetNeedsMoney() < cheapest->GetNeedsMoney()) cheapest = skill.get();
    }
    // The share is the same for all skills, so when the cheapest is not worth paying, no dearer
    // one can be.
    return cheapest && IsWorthPaying(cheapest->GetNeedsMoney(), share) ? cheapest : nullptr;
}

/// Buys the levels that `next` names, from the rows that hold them in `shown`.
template <class Row, class Entry>
void BuyLevels(Hands& hands, const Node& list, std::shared_ptr<Entry> Row::*shown, const Entry* (*next)()) {
    for (int levels = 0; levels < mostLevelsInAVisit; ++levels) {
        // Asked anew for each level, because the last purchase has changed the money and the
        // prices. Rows are matched by the address of their entry, so next must point into the
        // player's own list.
        const Entry* entry = next();
        const Row* row = FindRow<Row>(list, [&](const Row& each) { return (each.*shown).get() == entry; });
        if (!row || !hands.Tap(row->moneyButton)) return;
    }
}

/// One point for an affix of grade D, up to five for S.
int ScoreOf(const auto& affixes) {
    int score = 0;
    // An empty slot adds nothing, so a lone affix of grade B scores 3.
    for (const auto& affix : affixes) score += affix ? static_cast<int>(affix->affixLevel) + 1 : 0;
    return score;
}

/// The same for a roll, which is only on the screen, in lines such as "[B] Attack+10%".
int ScoreOfLines(const std::vector<Ref<Text>>& lines) {
    int score = 0;
    for (const Ref<Text>& line : lines) {
        // The grade is the second character, after the bracket. In "[B] Attack+10%" it is B, at
        // position 2 of "DCBAS", which makes 3 points. A letter that is not in the string adds 0,
        // since the failed search becomes -1. A visible line needs at least two characters, or
        // at() throws.
        if (line->IsActive()) score += static_cast<int>(std::string_view("DCBAS").find(line->PlainText().at(1))) + 1;
    }
    return score;
}

void Reroll(Hands& hands, const RerollPanel& panel, const std::vector<Ref<Text>>& lines, const auto& affixes) {
    // Souls and cost are read again before each roll, so the visit ends early when the souls run
    // out.
    for (int rolls = 0; rolls < mostRollsInAVisit && User().Souls >= panel.Cost(); ++rolls) {
        if (!hands.Tap(panel.getAffixBtn)) return;
        // Each roll is answered before the next. A tie keeps the old affixes, since only a higher
        // total is accepted.
        hands.Tap(ScoreOfLines(lines) > ScoreOf(affixes) ? panel.yesBtn : panel.noBtn);
    }
}

/// Opens the affinities at this one's card.
const WeaponPanel* OpenAffinity(Hands& hands, const LMData& element) {
    const WeaponPanel* hub = OpenAffinities(hands);
    if (!hub) return nullptr;
    // The list is read by the value of lmEnum, so its order must follow that enum.
    const Ref<Toggle> card = hub->lmUIList.at(static_cast<size_t>(element.lmEnum))->toggle;
    return card->IsOn() || hands.Tap(card) ? hub : nullptr;
}

}  // namespace

bool Train(Hands& hands) {
    if (UserDataGet::GetIsLock(LockType::Exercise) || !NextTraining()) return false;
    if (auto* panel = OpenFeature<ExercisePanel>(hands, &PanelBtnController::exerciseBtn, Manager().exerclePanel)) {
        BuyLevels(hands, *panel->exeriseParent, &ExerciseUI::exerciseData, NextTraining);
    }
    return true;
}

bool StudySkills(Hands& hands) {
    if (!NextSkill()) return false;
    if (auto* panel = OpenFeature<SkillPanel>(hands, &PanelBtnController::skillBtn, Manager().skillPanel)) {
        BuyLevels(hands, *panel->skillParent, &PlayerSkillOfPanelUI::skillData, NextSkill);
    }
    return true;
}

bool RaiseAffinity(Hands& hands) {
    // The first unlocked affinity with enough LSNum is taken, in the order of the list, and one
    // visit raises it once.
    const auto canRise = [](const auto& each) { return !each->isLock && each->LSNum >= each->GetLmUpNeedsLS(); };
    const auto element = std::ranges::find_if(User().PlayerLMList, canRise);
    if (element == User().PlayerLMList.end()) return false;
    if (const WeaponPanel* hub = OpenAffinity(hands, **element)) hands.Tap(hub->lmUpBtn);
    return true;
}

bool RerollSwordAffixes(Hands& hands) {
    const SwordData& lead = Lead();
    // A and B make 4 + 3 = 7, which is below 8, so such a sword is still rerolled. The guide task
    // asks for a roll whatever the score.
    const bool isWanted = ScoreOf(lead.affixList) < goodSwordScore || TaskAsksFor(TaskEnum::GetSwordAffix);
    if (!isWanted || User().Souls < lead.GetAffixNeedsSouls()) return false;
    const auto panel = Manager().getSwordAffixPanel.As<GetSwordAffixPanel>();
    // The tab has to be open before CardOf looks for the card on it, so the order of the two
    // conditions matters.
    if (OpenSwords(hands) && hands.Open(CardOf(lead).addAffixBtn, panel)) {
        Reroll(hands, *panel, {panel->newAffix_1_Text, panel->newAffix_2_Text}, lead.affixList);
    }
    return true;
}

bool RerollAffinityAffixes(Hands& hands) {
    // False sorts before true, so unlocked affinities come first and the lowest score wins among
    // them. A locked one is found only when all are locked, and the next check turns that away.
    // The list must not be empty, as the result is dereferenced at once.
    const auto rank = [](const auto& each) { return std::pair(each->isLock, ScoreOf(each->affixList)); };
    const LMData& poorest = **std::ranges::min_element(User().PlayerLMList, {}, rank);
    if (poorest.isLock || User().Souls < poorest.GetAffixNeedsSouls()) return false;
    const auto panel = Manager().getLMAffixPanel.As<GetLMAffixPanel>();
    const WeaponPanel* hub = OpenAffinity(hands, poorest);
    if (hub && hands.Open(hub->getNewAffixBtn, panel))
        Reroll(hands, *panel, panel->newAffixTextList, poorest.affixList);
    return true;
}

}  // namespace ember::autoplay
