#pragma once

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// A dialog that spends souls on a roll of new affixes, and shows them beside the old ones to keep or to drop.
class RerollPanel : public UI {
public:
    Ref<Button> getAffixBtn, yesBtn, noBtn, closeBtn;
    Ref<Node> yesOrNoBtnParent, getAffixParent;
    Ref<Text> needsSoulsText;
    /// What keeping and dropping the pending roll do.
    Action yesCall, noCall;

    FIELDS(UI, getAffixBtn, yesBtn, noBtn, closeBtn, yesOrNoBtnParent, getAffixParent, needsSoulsText)

    /// Of one roll, in souls.
    virtual uint64_t Cost() const = 0;
    virtual void SwitchBtns(bool isAffixBtnActive);
    virtual void UpdateGetAffixBtn() = 0;
    void OnGetAffixBtnClick();
    void OnYesBtnClick() { Decide(yesCall); }
    void OnNoBtnClick() { Decide(noCall); }

protected:
    void Open();
    void ShowCost(uint64_t cost, uint64_t balance);
    /// Rolls, shows the result, and sets what the two choices do.
    virtual void Roll() = 0;
    virtual void OnDecided() = 0;

private:
    void OnCreate() override;
    void Decide(Action choice);
};

}  // namespace ember
