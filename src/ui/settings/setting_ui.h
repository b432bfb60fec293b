#pragma once

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/presentation/ui.h"
#include "foundation/state/small_records.h"

namespace ember {

/// The switches for music, sound, effects and damage numbers, with the privacy page and the account's id.
class SettingUI : public UI {
public:
    Ref<Node> headRect;
    Ref<Button> closeBtn, Btn_PrivacyPolicy;
    Ref<Toggle> musicToggle, audioToggle, effectToggle, damageTextToggle;
    Ref<Button> SDK_IDBtn;
    Ref<Text> SDK_IDText;

    FIELDS(UI, headRect, closeBtn, Btn_PrivacyPolicy, musicToggle, audioToggle, effectToggle, damageTextToggle,
           SDK_IDBtn, SDK_IDText)

    using UI::ShowUI;
    void ShowUI() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void BindSwitch(const Ref<Toggle>& toggle, bool SetData::*setting, Action onChange = {});
    void ShowAccountId();
};

}  // namespace ember
