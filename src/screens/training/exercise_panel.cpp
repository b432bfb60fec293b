/*
 * Builds the training list from the player's own records and fills in each row's texts, icon and
 * price. The panel first gives the records their table icons, then drops the trainings that offer
 * no level and hands the rest to AddRows, which calls Init on each new row. A row shares its
 * record with the player's list, so a refresh reads the level from there. UpdateContent reads that
 * record without a null check, so Init has to come before any refresh.
 */
#include "screens/training/exercise_panel.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/language/language.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

// Both are keys for Translate, not text to show.
struct ExerciseTerms {
    std::string_view name;
    std::string_view description;
};

/// By `ExerciseEnum`.
constexpr std::array<ExerciseTerms, enumCount<ExerciseEnum>> exerciseTerms{{
    {"Exercise_MoneyUp", "ExerciseMess_MoneyUp"},
    {"Exercise_ForgeOdds", "ExerciseMess_ForgeOdds"},
    {"Exercise_MaxPickAxe", "ExerciseMess_MaxPickAxe"},
    {"Exercise_ForgeUseReduce", "ExerciseMess_ForgeUseReduce"},
    {"EXercise_SwordAffixUseReduce", "EXerciseMess_SwordAffixUseReduce"},
    {"Exercise_OnHookBonusUp", "ExerciseMess_OnHookBonusUp"},
    {"Exercise_OnHookBonusMaxTime", "ExerciseMess_OnHookBonusMaxTime"},
    {"Exercise_MpRecoverValue", "ExerciseMess_MpRecoverValue"},
    {"Exercise_MaxMp", "ExerciseMess_MaxMp"},
    {"Exercise_JadeUp", "ExerciseMess_JadeUp"},
    {"Exercise_SoulsUp", "ExerciseMess_SoulsUp"},
    {"EXercise_PickAxeRecover", "EXerciseMess_PickAxeRecover"},
    {"EXercise_AutoAttackTime", "EXerciseMess_AutoAttackTime"},
    {"EXercise_DoubleOre", "EXerciseMess_DoubleOre"},
    {"EXercise_SuperForgeOdds", "EXerciseMess_SuperForgeOdds"},
}};

/// A training whose table offers no level is one that no rule reads: it has no row, though its stored level is kept.
bool IsOffered(const ExerciseData& entry) {
    const MatterExericeData* row = UserDataGet::GetMatter(entry.exerciseEnum);
    // A kind without a table row still counts as offered; only a row whose maxLevel is not above 0
    // hides the training.
    return !row || row->maxLevel > 0;
}

}  // namespace

void ExerciseUI::OnCreate() {
    UpgradeRow::OnCreate();
    Listen(EventCode::OnUpdateExercise, &ExerciseUI::UpdateContent);
    // The base row listens for money only, so a row priced in jade needs this to change its button
    // when the jade changes.
    Listen(EventCode::OnUpdateJade, &ExerciseUI::UpdateContent);
}

void ExerciseUI::Init(std::shared_ptr<ExerciseData> entry) {
    exerciseData = std::move(entry);
    UpdateContent();
}

bool ExerciseUI::IsPaidInJade() const {
    return exerciseData->needsType == MatterExericeData::UpLevelNeedsType::Jade;
}

void ExerciseUI::UpdateContent() {
    const ExerciseData& entry = *exerciseData;
    const auto kind = static_cast<size_t>(entry.exerciseEnum);
    // A kind past the end of the table gets empty terms instead of a read out of bounds.
    const ExerciseTerms terms = kind < exerciseTerms.size() ? exerciseTerms[kind] : ExerciseTerms{};
    nameText->SetText(Translate(terms.name));
    levelText->SetText("+" + ToText(entry.level));
    // Shows the total bonus, not the step: a levelUpValue of 0.5 at level 4 gives 2.
    contentText->SetText(Translate(terms.description) + ": " +
                         ToText(entry.levelUpValue * static_cast<float>(entry.level)));
    iconImage->sprite = entry.icon;
    needsIcon_Money->SetActive(!IsPaidInJade());
    needsIcon_Jade->SetActive(IsPaidInJade());
    UpdateNeedsMoney();
}

void ExercisePanel::OnCreate() {
    CloseOnTap(closeBtn);
    for (const auto& entry : User().PlayerExerciseList) {
        // Has to run before the rows are made, because Init copies the icon at once. A record
        // without a table row keeps the icon it had.
        if (const MatterExericeData* row = UserDataGet::GetMatter(entry->exerciseEnum)) entry->icon = row->icon;
    }
    std::vector<std::shared_ptr<ExerciseData>> offered;
    std::ranges::copy_if(User().PlayerExerciseList, std::back_inserter(offered),
                         [](const auto& entry) { return IsOffered(*entry); });
    AddRows<ExerciseUI>(Tables().ExerciseUIPrefab, *exeriseParent, offered);
}

}  // namespace ember
