#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// A form of choices and free text. What is entered is sent nowhere.
class FeedbackPanel : public UI {
public:
    enum class FeedbackEnum { typeA, typeB, typeC, typeD };

    std::vector<Ref<Toggle>> toggles;
    Ref<InputField> inputField;
    Ref<Button> closeBtn, yesBtn;

    FIELDS(UI, toggles, inputField, closeBtn, yesBtn)

    using UI::ShowUI;
    void ShowUI() override;
    void OnToggleChanged(bool value);
    void OnYesBtnClick();
    void OnCloseBtnClick();

private:
    void OnCreate() override;
    bool HasChoice() const;
};

}  // namespace ember
