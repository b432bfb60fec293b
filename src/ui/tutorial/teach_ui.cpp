/*
 * Leads a new player through twenty lessons, each set up by one T method. Teach shows the text,
 * the hand and the spotlight; TakeTap passes the tap on to the lesson's target and schedules the
 * next lesson after its pause. The chain halts after T5 until a pass finishes, goes on from T6,
 * and ends in Finish. HideAll puts the screen back to neutral between lessons.
 */
#include "ui/tutorial/teach_ui.h"

#include "battle/game_manager.h"
#include "engine/input/input.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "ui/guide/bottom_ui_controller.h"
#include "ui/tutorial/course_manager.h"

namespace ember {
namespace {

// The spotlight starts at this size and narrows to `spotlightSize`.
constexpr Vec2 wideOpen{5000, 5000};
constexpr Vec2 spotlightSize{200, 200};

BottomUIController& Tasks() {
    return *GameSet::instance().bottomUIController;
}

}  // namespace

void TeachUI::ShowUI() {
    OpenUI();
    HideAll();
    // A completed tutorial hides the mask and returns on the next line, before any lesson or
    // listener is set up.
    maskNode->SetActive(!User().isTeachCom);
    if (User().isTeachCom) return _QelLog::Error(GetNode().id, "已完成新手教程但依然打开UI");
    // Has to be set before T1 runs, since Teach looks up its targets here. It needs an entry for
    // each of the twenty lessons.
    teachTrigger = GameSet::instance().CourseManager->TeachTriggerList;
    ExtendFun::DelayDoSecond(*this, 0.5f, [this] { T1(); });
    Listen(EventCode::OnPassFinish, &TeachUI::OnPassFinish);
}

void TeachUI::T1() {
    // The task that OnPassFinish later triggers with the same TaskEnum::PassFinish.
    Tasks().CreatTask(TaskEnum::PassFinish, 1);
    Teach({.number = 1, .term = "Tutorial_OpenWeaponPanel", .next = &TeachUI::T2, .pos = TeachPos::Top});
}

void TeachUI::T2() {
    // `pause` is the wait after this lesson's tap, so the 2 seconds delay T3 and not T2.
    Teach({.number = 2, .term = "Tutorial_ExportWeapon", .next = &TeachUI::T3, .pause = 2});
}

void TeachUI::T3() {
    Teach({.number = 3, .term = "Tutorial_CheckWeapon", .next = &TeachUI::T4, .pause = 0.8f});
}

void TeachUI::T4() {
    Teach({.number = 4, .term = "Tutorial_CloseWeaponPanel", .next = &TeachUI::T5});
}

void TeachUI::T5() {
    // Without a `next`, TakeTap schedules nothing. The player now plays the pass, and OnPassFinish
    // picks up at T6.
    Teach({.number = 5, .term = "Tutorial_StartPass", .next = nullptr, .pos = TeachPos::Top});
}

void TeachUI::T6() {
    // Runs from TakeTap after the tap has been passed on, so the new task appears only once the
    // target has handled its click.
    const auto setTask = [] { Tasks().CreatTask(TaskEnum::AddOre, 2); };
    Teach({.number = 6, .term = "Tutorial_PassFinish", .next = &TeachUI::T7, .then = setTask});
}

void TeachUI::T7() {
    Teach({.number = 7, .term = "Tutorial_OpenOrePanel", .next = &TeachUI::T8});
}

void TeachUI::T8() {
    Teach({.number = 8, .term = "Tutorial_GetCopper", .next = &TeachUI::T9});
}

void TeachUI::T9() {
    Teach({.number = 9, .term = "Tutorial_GetIron", .next = &TeachUI::T10, .pause = 2});
}

void TeachUI::T10() {
    Teach({.number = 10, .term = "Tutorial_CloseOrePanel", .next = &TeachUI::T11});
}

void TeachUI::T11() {
    const auto setTask = [] { Tasks().CreatTask(TaskEnum::ForgeSword, 1); };
    Teach({.number = 11, .term = "Tutorial_GetBonus", .next = &TeachUI::T12, .then = setTask});
}

void TeachUI::T12() {
    Teach({.number = 12, .term = "Tutorial_OpenWeaponPanel", .next = &TeachUI::T13, .pos = TeachPos::Top});
}

void TeachUI::T13() {
    Teach({.number = 13, .term = "Tutorial_AddWeaponVacancy", .next = &TeachUI::T14});
}

void TeachUI::T14() {
    Teach({.number = 14, .term = "Tutorial_ExportWeapon_2", .next = &TeachUI::T15, .pause = 2});
}

void TeachUI::T15() {
    Teach({.number = 15, .term = "Tutorial_CheckWeapon", .next = &TeachUI::T16, .pause = 0.8f});
}

void TeachUI::T16() {
    Teach({.number = 16, .term = "ForgeWeapon", .next = &TeachUI::T17});
}

void TeachUI::T17() {
    Teach({.number = 17, .term = "Tutorial_CloseWeaponPanel", .next = &TeachUI::T18});
}

void TeachUI::T18() {
    // Leaves the choice of task to the task bar, where the earlier lessons name one themselves.
    const auto setTask = [] { Tasks().TryCreatTeachTask(); };
    Teach({.number = 18, .term = "Tutorial_GetBonus", .next = &TeachUI::T19, .then = setTask});
}

void TeachUI::T19() {
    Teach({.number = 19, .term = "Tutorial_GetAutoAttack", .next = &TeachUI::T20});
}

void TeachUI::T20() {
    Teach({.number = 20, .term = "Tutorial_EnableAutoAttack", .next = &TeachUI::Finish});
}

void TeachUI::Teach(const Lesson& lesson) {
    // Comes first because it clears `target`, which is set again below.
    HideAll();
    ShowMsg(Translate(lesson.term), lesson.pos);
    // Lessons count from 1 and the list from 0: lesson 7 uses entry 6.
    target = teachTrigger[lesson.number - 1];
    const Vec2 position = target->WorldRect().Center();
    ShowHand(position);
    // Captures the lesson by value, as the one passed in is a temporary of the T method and is
    // gone before the tap.
    ShowLookAt(position, [this, lesson] { TakeTap(lesson); });
}

/// A change of the window's shape moves the target, and would leave the only place to tap beside it or out of view.
void TeachUI::OnFrame() {
    // Empty between lessons, when there is nothing to follow.
    if (!target) return;
    const Vec2 position = target->WorldRect().Center();
    ShowHand(position);
    lookAtNode->SetWorldPosition(position);
}

void TeachUI::TakeTap(const Lesson& lesson) {
    // The player's tap lands on `btn`, so the real control gets its click from here.
    Input::Click(*teachTrigger[lesson.number - 1]);
    if (lesson.then) lesson.then();
    HideAll();
    if (lesson.next) ExtendFun::DelayDoSecond(*this, lesson.pause, [this, next = lesson.next] { (this->*next)(); });
}

void TeachUI::OnPassFinish(bool /*isWin*/) {
    // Removed at once, so only the first finished pass moves the tutorial on. The result is
    // ignored: a lost pass counts as well.
    _EventCenter::RemoveListener(EventCode::OnPassFinish, this, &TeachUI::OnPassFinish);
    if (User().isTeachCom) return;  // Skipped from the debug console.
    TriggerTask(TaskEnum::PassFinish, 1);
    T6();
}

void TeachUI::Finish() {
    UserData& user = User();
    user.IAPData.IsStartBonus_1_Tiped = true;
    user.IAPData.IsCanShowStartBonus_1 = true;
    // Set before the broadcast and the panel, so that whatever they run already sees the tutorial
    // as done.
    user.isTeachCom = true;
    _EventCenter::Broadcast(EventCode::OnUpdateIAP_Subscribe);
    Manager().iap_SubscribePanel->ShowUI();
    HideUI();
}

void TeachUI::HideAll() {
    target = nullptr;
    // Both animations are killed before the values they drive are reset; a running one would write
    // over the wide size or the empty text.
    typing.Kill();
    narrowing.Kill();
    lookAtNode->SetActive(false);
    lookAt->SetSize(wideOpen);
    Hand->SetActive(false);
    tipEff->SetActive(false);
    // A tap during the pause between lessons does nothing.
    btn->onClick.Clear();
    TipsNode->SetActive(false);
    tips->SetText("");
}

void TeachUI::ShowMsg(const std::string& message, TeachPos pos) {
    TipsNode->SetActive(true);
    typing = Animate(this).Type(tips, message, 0.3f);
    TipsNode->SetWorldPosition((pos == TeachPos::Top ? topPos : bottomPos)->WorldPosition());
}

// OnFrame calls this on each frame of a lesson, so it must hold nothing that should happen only
// once.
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
    // Starts wide again for each lesson, then narrows from 5000 to 200 on each side.
    lookAt->SetSize(wideOpen);
    narrowing = Animate(this).Resize(lookAt, spotlightSize, 0.5f);
    // The tap counts from the start, even while the spotlight is still narrowing.
    btn->onClick.Set(this, std::move(onTap));
}

}  // namespace ember
