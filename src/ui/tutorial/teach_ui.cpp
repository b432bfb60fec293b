#include "ui/tutorial/teach_ui.h"

#include <optional>
#include <string_view>

#include "battle/game_manager.h"
#include "engine/input/input.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "ui/guide/bottom_ui_controller.h"

namespace ember {
namespace {

constexpr Vec2 wideOpen{5000, 5000};
constexpr Vec2 spotlightSize{200, 200};

struct Lesson {
    std::string_view term;
    /// Seconds to the next step; none when that waits for the level's end.
    std::optional<float> pause = 0.5f;
    TeachUI::TeachPos pos = TeachUI::TeachPos::Bottom;
};

constexpr Lesson lessons[] = {
    {"Tutorial_OpenWeaponPanel", 0.5f, TeachUI::TeachPos::Top},
    {"Tutorial_ExportWeapon", 2},
    {"Tutorial_CheckWeapon", 0.8f},
    {"Tutorial_CloseWeaponPanel"},
    {"Tutorial_StartPass", std::nullopt, TeachUI::TeachPos::Top},
    {"Tutorial_PassFinish"},
    {"Tutorial_OpenOrePanel"},
    {"Tutorial_GetCopper"},
    {"Tutorial_GetIron", 2},
    {"Tutorial_CloseOrePanel"},
    {"Tutorial_GetBonus"},
    {"Tutorial_OpenWeaponPanel", 0.5f, TeachUI::TeachPos::Top},
    {"Tutorial_AddWeaponVacancy"},
    {"Tutorial_ExportWeapon_2", 2},
    {"Tutorial_CheckWeapon", 0.8f},
    {"ForgeWeapon"},
    {"Tutorial_CloseWeaponPanel"},
    {"Tutorial_GetBonus"},
    {"Tutorial_GetAutoAttack"},
    {"Tutorial_EnableAutoAttack"},
};

BottomUIController& Tasks() {
    return *GameSet::instance().bottomUIController;
}

}  // namespace

void TeachUI::ShowUI() {
    OpenUI();
    HideAll();
    maskNode->SetActive(!User().isTeachCom);
    if (User().isTeachCom) return _QelLog::Error(GetNode().id, "已完成新手教程但依然打开UI");
    teachTrigger = GameSet::instance().CourseManager;
    ExtendFun::DelayDoSecond(*this, 0.5f, [this] { ShowStep(T1); });
    Listen(EventCode::OnPassFinish, &TeachUI::OnPassFinish);
}

void TeachUI::ShowStep(int step) {
    if (step == Done) return Finish();
    if (step == T1) Tasks().CreatTask(TaskEnum::PassFinish, 1);
    HideAll();
    ShowMsg(Translate(lessons[step].term), lessons[step].pos);
    target = teachTrigger->TeachTriggerList.at(step);
    const Vec2 position = target->WorldRect().Center();
    ShowHand(position);
    ShowLookAt(position, [this, step] { TakeStep(step); });
}

/// A change of the window's shape moves the target, and would leave the only place to tap beside it or out of view.
void TeachUI::OnFrame() {
    if (!target) return;
    const Vec2 position = target->WorldRect().Center();
    ShowHand(position);
    lookAtNode->SetWorldPosition(position);
}

void TeachUI::TakeStep(int step) {
    Input::Click(*teachTrigger->TeachTriggerList.at(step));
    if (step == T6) Tasks().CreatTask(TaskEnum::AddOre, 2);
    if (step == T11) Tasks().CreatTask(TaskEnum::ForgeSword, 1);
    if (step == T18) Tasks().TryCreatTeachTask();
    HideAll();
    if (const auto pause = lessons[step].pause) {
        ExtendFun::DelayDoSecond(*this, *pause, [this, step] { ShowStep(step + 1); });
    }
}

void TeachUI::OnPassFinish(bool /*isWin*/) {
    _EventCenter::RemoveListener(EventCode::OnPassFinish, this, &TeachUI::OnPassFinish);
    if (User().isTeachCom) return;  // Skipped from the debug console.
    TriggerTask(TaskEnum::PassFinish, 1);
    ShowStep(T6);
}

void TeachUI::Finish() {
    UserData& user = User();
    user.IAPData.IsStartBonus_1_Tiped = true;
    user.IAPData.IsCanShowStartBonus_1 = true;
    user.isTeachCom = true;
    _EventCenter::Broadcast(EventCode::OnUpdateIAP_Subscribe);
    Manager().iap_SubscribePanel->ShowUI();
    HideUI();
}

void TeachUI::HideAll() {
    target = nullptr;
    typing.Kill();
    narrowing.Kill();
    lookAtNode->SetActive(false);
    lookAt->SetSize(wideOpen);
    Hand->SetActive(false);
    tipEff->SetActive(false);
    btn->onClick.Clear();
    TipsNode->SetActive(false);
    tips->SetText("");
}

void TeachUI::ShowMsg(const std::string& message, TeachPos pos) {
    TipsNode->SetActive(true);
    typing = Animate(this).Type(tips, message, 0.3f);
    TipsNode->SetWorldPosition((pos == TeachPos::Top ? topPos : bottomPos)->WorldPosition());
}

void TeachUI::ShowHand(Vec2 position) {
    for (Node* part : {Hand.Get(), &tipEff->GetNode()}) {
        part->SetActive(true);
        part->SetWorldPosition(position);
    }
}

void TeachUI::ShowLookAt(Vec2 position, Action onTap) {
    SDKManager::DebugModeCheck();
    lookAtNode->SetActive(true);
    lookAtNode->SetWorldPosition(position);
    lookAt->SetSize(wideOpen);
    narrowing = Animate(this).Resize(lookAt, spotlightSize, 0.5f);
    btn->onClick.Set(this, std::move(onTap));
}

}  // namespace ember
