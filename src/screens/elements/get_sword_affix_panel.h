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

    FIELDS(RerollPanel, oldAffix_1_Text, oldAffix_2_Text, newAffixParent, newAffix_1_Text, newAffix_2_Text)

    using UI::ShowUI;
    void ShowUI(std::shared_ptr<SwordData> data, Action swordUICallBack);
    void SwitchBtns(bool isAffixBtnActive) override;

private:
    uint64_t Cost() const override { return swordData->GetAffixNeedsSouls(); }
    void Roll() override;
    void ShowCurrent();
};

}  // namespace ember
