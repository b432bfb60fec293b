/*
 * Puts the debug options on the engine's console and carries them out. Opening the console first
 * builds the shared SROptions, whose constructor registers the options as callbacks. Options
 * without state of their own are free functions or lambdas that act on the player, the battle or
 * GameSet, and several broadcast an event afterwards so that listeners see the new value. The
 * sword options keep their number and level in the object, because a change to either rebuilds the
 * whole sword list from both.
 */
#include "foundation/debug/sr_options.h"

#include <algorithm>

#include "engine/graphics/immediate/options_console.h"
#include "foundation/debug/debug_manager.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

constexpr auto functionsCategory = "功能";
constexpr auto timeCategory = "时间";
constexpr auto hidingCategory = "隐藏UI";
// The flags are set before the guide moves on, so the next task starts with the tutorial already
// marked as done. The panel is hidden only if Find returns one.
void SkipTheTutorial() {
    UserData& user = User();
    user.isTeachCom = true;
    user.IAPData.IsStartBonus_1_Tiped = true;
    user.IAPData.IsCanShowStartBonus_1 = true;
    if (const Ref<UI> tutorial = Presentation::Panels().Find(PanelKind::Tutorial)) tutorial->HideUI();
    Presentation::Guide().StartNextTask();
}

Action Giving(uint64_t money) {
    return [money] { User().AddMoney(money); };
}

// A pointer to the field lets one function serve money, jade, souls and raffle tickets. The zero
// is written before the broadcast, so a listener that reads the balance sees 0. The event must be
// one whose listeners take no arguments.
Action Clearing(uint64_t UserData::*balance, EventCode changed) {
    return [=] {
        User().*balance = 0;
        _EventCenter::Broadcast(changed);
    };
}

void AddOre_30() {
    // The saturating add keeps a count near the top of its range from wrapping round. One
    // broadcast after the loop covers all the stacks.
    for (const auto& stack : User().PlayerOreList) stack->count = SaturatingAdd(stack->count, 30);
    _EventCenter::Broadcast(EventCode::OnUpdateOre);
}

void ChangePassLevel(int value) {
    // Below 1 a level can have no enemies and so never end; beyond the highest, the next start would cut it back.
    const int level = std::clamp(value, 1, UserData::highestPassLevel);
    // Both levels are set, so a lower value also takes back the highest level reached: an input of
    // 0 leaves both at 1.
    User().NowPassLevel = User().MaxPassLevel = level;
    Presentation::Battle().StartNormalLevel(level);
    User().LockData.UpdateLockData();
}

void AddLS() {
    for (const auto& element : User().PlayerLMList) User().AddLS(element->lmEnum, 500);
}

// Sends sixty second ticks and then one minute tick within a single call, so minute listeners run
// after all sixty.
void OneMinute() {
    for (int second = 0; second < 60; ++second) _EventCenter::Broadcast(EventCode::OnMainTimerTrigger);
    _EventCenter::Broadcast(EventCode::OnMinutesTimerTrigger);
}

void OutfitOneHour() {
    SaveIAPData& offers = User().IAPData;
    // A timer at 5000 drops to 1400 and the offers go on; at 3600 it drops to 0 and they end in
    // the same call. A timer already at 0 is not lowered further, but the offers are still ended.
    if (offers.OutfitBonusTimer > 0) offers.OutfitBonusTimer -= 3600;
    if (offers.OutfitBonusTimer <= 0) offers.EndOutfitOffers();
}

void NewDay() {
    User().Day = -1;
    GameSet::instance().InitNowDay(true);
    Presentation::Show(PanelKind::SignIn, true);
}

/// The option reads the first of its groups, and switches them all.
void AddHiding(OptionsConsole& console, const char* name, const std::vector<Ref<CanvasGroup> DebugManager::*>& groups) {
    // The list must not be empty, since front() needs an element. Both callbacks copy what they
    // use, because they run long after the caller's list is gone. They look the manager up on each
    // call; without one the option reads false and setting it does nothing.
    const auto get = [first = groups.front()] {
        const DebugManager* manager = GameSet::instance().DebugManager.Get();
        return manager && (manager->*first)->IsEnabled();
    };
    const auto set = [groups](bool value) {
        const DebugManager* manager = GameSet::instance().DebugManager.Get();
        if (!manager) return;
        for (const auto group : groups) (manager->*group)->SetEnabled(value);
    };
    console.AddBool(hidingCategory, name, get, set);
}

void AddHidingOptions(OptionsConsole& console) {
    using Groups = DebugManager;
    AddHiding(console, "SettingUI", {&Groups::SettingCanvas});
    AddHiding(console, "AssetsUI", {&Groups::MoneyCanvas, &Groups::JadeCanvas, &Groups::SoulsCanvas});
    AddHiding(console, "PassUI", {&Groups::PassCountCanvas});
    AddHiding(console, "LeftBar", {&Groups::LeftCanvas});
    AddHiding(console, "RightBar", {&Groups::RightCanvas});
    AddHiding(console, "UnderBar", {&Groups::DownCanvas});
    AddHiding(console, "PassFinishUI", {&Groups::WinOrLoseCanvas});
    AddHiding(console, "BottomBar", {&Groups::BottomCanvas});
    AddHiding(console, "SkillBar", {&Groups::SkillCanvas});
    AddHiding(console, "DurabilitySlider", {&Groups::DuSliderCanvas});
    AddHiding(console, "MPSlider", {&Groups::MpSliderCanvas});
}

}  // namespace

SROptions& SROptions::Current() {
    return App<SROptions>();
}

void SROptions::OpenConsole() {
    // Called for its effect alone: the first call registers the options, so they are on the
    // console before it opens.
    Current();
    App<OptionsConsole>().Open();
}

// The sword callbacks registered from here hold `this`, so the object must stay in place for as
// long as the console can call them.
SROptions::SROptions() {
    OptionsConsole& console = App<OptionsConsole>();
    AddFunctions(console);
    console.AddAction("", "AddLS", AddLS);
    console.AddAction(timeCategory, "OneMinute", OneMinute);
    console.AddAction(timeCategory, "OutfitOneHour", OutfitOneHour);
    console.AddAction(timeCategory, "NewDay", NewDay);
    AddHidingOptions(console);
    console.AddBool(
        "SDK", "SkipAD", [] { return GameSet::instance().IsSkilAD; },
        [](bool value) { GameSet::instance().IsSkilAD = value; });
}

void SROptions::AddFunctions(OptionsConsole& console) {
    const auto add = [&](const char* name, Action action) {
        console.AddAction(functionsCategory, name, std::move(action));
    };
    add("SkipTheTutorial", SkipTheTutorial);
    console.AddInt(
        functionsCategory, "ChangeSwordNum", [this] { return 剑数量; }, [this](int value) { ChangeSwordNum(value); });
    console.AddInt(
        functionsCategory, "ChangeSwordLevel", [this] { return 剑等级; },
        [this](int value) { ChangeSwordLevel(value); });
    add("AddMoney_1G", Giving(10'000'000'000'000'000));
    add("AddMoney_1WW", Giving(100'000'000));
    add("AddMoney_1W", Giving(10'000));
    add("AddMoney_1000", Giving(1'000));
    add("ClearMoney", Clearing(&UserData::Money, EventCode::OnUpdateMoney));
    add("ClearJade", Clearing(&UserData::Jade, EventCode::OnUpdateJade));
    add("ClearSouls", Clearing(&UserData::Souls, EventCode::OnUpdateSouls));
    add("AddOre_30", AddOre_30);
    add("AddKey", [] { User().AddRaffleTicket(50); });
    add("ClearKey", Clearing(&UserData::RaffleTicket, EventCode::OnUpdateRaffleTicket));
    console.AddInt(
        functionsCategory, "ChangePassLevel", [] { return User().NowPassLevel; }, ChangePassLevel);
}

void SROptions::ChangeSwordNum(int value) {
    剑数量 = std::clamp(value, 1, UserData::mostSwords);
    RebuildSwords();
}

void SROptions::ChangeSwordLevel(int value) {
    // Level 0 is allowed because the level is an index into SwordList, while the sword count
    // starts at 1. The clamped value is stored, so the console reads back what was applied.
    剑等级 = std::clamp(value, 0, SwordData::maxWeaponLevel);
    RebuildSwords();
    // The unlocked level follows in both directions, so choosing a lower level lowers it too. It
    // is set before the broadcast for listeners that read it.
    User().UnlockedWeaponLevel = 剑等级;
    _EventCenter::Broadcast(EventCode::OnUpdateUnlockMaxWeaponLevel);
}

void SROptions::RebuildSwords() const {
    const MatterSwordData& row = Tables().SwordList.at(剑等级);
    // The player's existing swords are dropped. The new ones share one table row and differ in the
    // index passed to Make: a count of 3 gives 1, 2 and 3.
    User().PlayerSwordList.clear();
    for (int index = 1; index <= 剑数量; ++index) {
        User().PlayerSwordList.push_back(SwordData::Make(row, index));
        Presentation::Fan().Rebuild();
    }
}

}  // namespace ember
