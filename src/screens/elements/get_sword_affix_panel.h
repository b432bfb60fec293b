#pragma once

#include <memory>

#include "engine/graphics/text/text.h"
#include "foundation/presentation/ui.h"
#include "foundation/records/sword_data.h"
#include "screens/elements/reroll_panel.h"

namespace ember {

/// Rerolls a sword's two affixes.
class GetSwordAffixPanel : public RerollPanel {
public:
    Ref<Text> oldAffix_1_Text, oldAffix_2_Text;
    Ref<Node> newAffixParent;
    Ref<Text> newAffix_1_Text, newAffix_2_Text;
    std::shared_ptr<SwordData> swordData;
    /// The cost and the balance in souls, as last shown.
    uint64_t needsSouls = 0;
    uint64_t hasSouls = 0;
    /// Runs after each choice.
    Action swordUICallBack;

    FIELDS(RerollPanel, oldAffix_1_Text, oldAffix_2_Text, newAffixParent, newAffix_1_Text, newAffix_2_Text)

    using UI::ShowUI;
    void ShowUI(std::shared_ptr<SwordData> data, Action onDecided);
    void UpdateGetAffixBtn() override;
    void SwitchBtns(bool isAffixBtnActive) override;

private:
    uint64_t Cost() const override { return swordData->GetAffixNeedsSouls(); }
    void Roll() override;
    void OnDecided() override { Invoke(swordUICallBack); }
    void ShowCurrent();
};

}  // namespace ember
