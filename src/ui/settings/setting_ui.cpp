/*
 * Ties each switch to one bool of the user's settings and shows the account's id. BindSwitch takes
 * the bool as a pointer to member, loads the toggle from it once, and from then on writes each
 * change back before any follow-up action runs.
 */
#include "ui/settings/setting_ui.h"

#include "battle/game_manager.h"
#include "engine/widgets/layout.h"
#include "foundation/foundation.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {

void SettingUI::OnCreate() {
    BindSwitch(musicToggle, &SetData::music, [] { Manager().SetBGMState(); });
    BindSwitch(audioToggle, &SetData::sound);
    BindSwitch(effectToggle, &SetData::effect,
               [] { _EventCenter::Broadcast(EventCode::OnSetChanged_Eff, User().setData.effect); });
    BindSwitch(damageTextToggle, &SetData::damageText);
    OnTapSilent(Btn_PrivacyPolicy, [] { VxSDKManager::Instance().OpenPrivacy(); });
    OnTapSilent(SDK_IDBtn, [this] { ShowAccountId(); });
    CloseOnTap(closeBtn);
}

void SettingUI::OnStart() {
    RebuildLayout(*headRect);
}

void SettingUI::BindSwitch(const Ref<Toggle>& toggle, bool SetData::*setting, Action onChange) {
    // Set before the handler is attached, so loading a saved value neither plays the sound nor
    // runs `onChange`.
    toggle->SetOn(User().setData.*setting);
    OnToggleSilent(toggle, [setting, onChange = std::move(onChange)](bool isOn) {
        User().setData.*setting = isOn;
        PlaySound(Tables().BtnAudio);  // After the change, so that switching the sound off is silent.
        // Comes after the new value is stored, because the effect switch's action reads the
        // setting back to broadcast it.
        Invoke(onChange);
    });
}

void SettingUI::ShowUI() {
    UIAni();
    SDKManager::DebugModeCheck();
    SDKManager::CheckInit();
    ShowAccountId();
}

void SettingUI::ShowAccountId() {
    const auto account = VxSDKManager::Instance().GetCurrAccountInfo();
    // Without an account the text stays as it was; an account with an empty id clears it. An id of
    // 42 shows "ID: 42".
    if (account) SDK_IDText->SetText(account->userID.empty() ? "" : "ID: " + account->userID);
}

}  // namespace ember
