/*
 * Starts the battle scene, keeps its clock and shows or hides its panels. OnCreate registers the
 * manager and prepares views and configuration, and OnStart then opens the game's interface and
 * the saved level. From there OnStep adds up time and broadcasts the events that other parts
 * listen to, with Tick handling seconds and minutes. The coin count and the flying copies are run
 * by tweens.
 */
#include "battle/game_manager.h"

#include <algorithm>

#include "battle/levels/enemies_controller.h"
#include "battle/views.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/foundation.h"

namespace ember {

GameManager& Manager() {
    return *GameSet::instance().gameManager;
}

void GameManager::OnCreate() {
    // Comes first because Manager() follows this reference.
    GameSet::instance().gameManager = this;
    ProvideBattleViews();
    GameSet::instance().SetGameConfig();
}

void GameManager::OnStart() {
    cashV = User().Coin;
    StartGame();
    SetBGMState();
    if (!User().isTeachCom) TeachPanel->ShowUI();
    Enemies().StartSavedLevel();
    _EventCenter::Broadcast(EventCode::OnUpdateMoney);
    _EventCenter::Broadcast(EventCode::OnUpdateJade);
    _EventCenter::Broadcast(EventCode::OnUpdateSouls);
}

void GameManager::OnStep() {
    secondsCounter += Time::stepLength;
    if (secondsCounter >= 1) Tick();
    _EventCenter::Broadcast(EventCode::OnFixedUpdateTrigger);
}

// Saves the player's data at each tick, after the listeners to the second's event have been told.
// The 60th tick also sends the minute's event and starts the count again.
void GameManager::Tick() {
    _EventCenter::Broadcast(EventCode::OnMainTimerTrigger);
    secondsCounter = 0;
    GameSet::instance().SaveUserData();
    if (++minutesCounter < 60) return;
    _EventCenter::Broadcast(EventCode::OnMinutesTimerTrigger);
    minutesCounter = 0;
}

void GameManager::HideAllUI() {
    for (const Ref<UI>& panel : {mainPageUI, gameUI, weaponPanel, orePanel, venturePanel, exerclePanel, skillPanel,
                                 passFinishPanel, getPickAxePanel}) {
        panel->HideUI();
    }
}

// The order matters, since gameUI is itself among the panels that HideAllUI hides.
void GameManager::StartGame() {
    HideAllUI();
    gameUI->ShowUI();
}

// Reads the setting only when called, so it has to be called again once the setting changes.
void GameManager::SetBGMState() {
    if (User().setData.music) {
        BGM->Play();
    } else {
        BGM->Stop();
    }
}

void GameManager::CanUpDateCoin() {
    const auto show = [this](float value) {
        cashV = Truncate<int>(value);
        CashLab->SetText(ToText(cashV));
    };
    // The count runs towards the coins held at the time of the call. At the end cashV is read
    // afresh, as a float can't hold every large whole number exactly.
    Animate(this).Value(static_cast<float>(cashV), static_cast<float>(User().Coin), 1, show).OnComplete([this] {
        canUpDateCash = true;
        cashV = User().Coin;
    });
}

// Makes one copy a frame, 30 at most: a value of 5 gives 5 copies, 100 gives 30, and zero or less
// gives none.
void GameManager::FlyObj(Node& what, int value, Vec2 startPos, Vec2 endPos, const Action& /*call*/) {
    constexpr int mostCopies = 30;
    for (int k = 0; k < std::min(value, mostCopies); ++k) {
        // The original is held as a Ref and tested when its frame comes, since it may have gone
        // during the wait.
        AfterFrames(k, [this, original = Ref(what), startPos, endPos] {
            if (original) FlyCopy(*original, startPos, endPos);
        });
    }
}

void GameManager::FlyCopy(const Node& what, Vec2 startPos, Vec2 endPos) {
    Node& copy = Duplicate(what, *TopUINode);
    copy.SetLocalPosition(startPos);
    const Vec2 scatter{RandomInt(-200, 200), RandomInt(-200, 200)};
    const Animate animate(this);
    // Each copy first spreads up to 200 along each axis, then they all gather at endPos.
    animate.Sequence()
        .Append(animate.LocalMove(copy, startPos + scatter, 0.5f))
        .Append(animate.LocalMove(copy, endPos, 1));
}

}  // namespace ember
