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
    /// The cost and the balance, as last shown.
    uint64_t needsSouls = 0;
    uint64_t hasSouls = 0;
    /// What keeping and dropping the pending roll do.
    Action yesCall, noCall;
    /// Runs after each choice.
    Action callBack;

    FIELDS(UI, getAffixBtn, yesBtn, noBtn, closeBtn, yesOrNoBtnParent, getAffixParent, needsSoulsText)

    virtual void SwitchBtns(bool isAffixBtnActive);
    void UpdateGetAffixBtn();
    void OnGetAffixBtnClick();
    void OnYesBtnClick() { Decide(yesCall); }
    void OnNoBtnClick() { Decide(noCall); }

protected:
    void Open(Action onDecided);
    virtual uint64_t Cost() const = 0;
    /// Rolls, shows the result, and sets what the two choices do.
    virtual void Roll() = 0;

private:
    void OnCreate() override;
    void Decide(Action choice);
};

}  // namespace ember
