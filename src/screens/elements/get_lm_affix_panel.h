#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/text/text.h"
#include "foundation/presentation/ui.h"
#include "foundation/records/lm_affix_data.h"
#include "foundation/records/lm_data.h"
#include "screens/elements/reroll_panel.h"

namespace ember {

/// Rerolls all the affixes of an affinity; a higher level rolls more of them.
class GetLMAffixPanel : public RerollPanel {
public:
    using Affixes = std::vector<std::shared_ptr<LMAffixData>>;

    std::vector<Ref<Text>> oldAffixTextList, newAffixTextList;
    std::shared_ptr<LMData> lmData;
    /// The cost and the balance in souls, as last shown.
    uint64_t needsLS = 0;
    uint64_t hasLS = 0;
    /// Runs after each choice.
    Action callBack;

    FIELDS(RerollPanel, oldAffixTextList, newAffixTextList)

    using UI::ShowUI;
    void ShowUI(std::shared_ptr<LMData> data, Action onDecided);
    void UpdateGetAffixBtn() override;
    /// One line for each affix; the other lines are hidden.
    static void UpdateAffixText(const std::vector<Ref<Text>>& lines, const Affixes& affixes);

private:
    uint64_t Cost() const override { return lmData->GetAffixNeedsSouls(); }
    void Roll() override;
    void OnDecided() override { Invoke(callBack); }
    void Accept(const Affixes& rolled);
    void Report(const Affixes& rolled, bool isKept) const;
};

}  // namespace ember
