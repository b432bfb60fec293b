/*
 * Brings the player's state up to date at the start of a run and gives the rest of the game its
 * access to that state and the tables. `SetGameConfig` is the main path: it loads, checks and
 * repairs the state, reapplies its effects, credits the time away or starts a new day, and then
 * attaches the timers and settles purchases and reward pools, saving between the stages. Several
 * steps read `TimeStamp` as the last run left it, so their order matters. The free functions at
 * the end reach everything through the one `GameSet`.
 */
#include "foundation/state/game_set.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/digest.h"
#include "foundation/assets/resource_manager.h"
#include "foundation/debug/sr_options.h"
#include "foundation/foundation.h"
#include "foundation/presentation/audio_manager.h"
#include "foundation/save/repair.h"
#include "foundation/save/save_keeper.h"
#include "foundation/state/time_stamp.h"
#include "platform/device/device.h"

namespace ember {
namespace {

// Only writes to the log; the state is left as it is. A record with no warning of its own has an
// empty view there and skips that line.
void LogMissingRecords(const std::vector<std::string>& nullFields) {
    struct Record {
        std::string_view field, checkLine, warning;
    };
    constexpr Record records[] = {
        {"TimeBonusData", "时间存档检查未通过(1)", "No TimeBonusData"},
        {"VentureData", "冒险存档检查未通过(2)", "No SaveVentureData"},
        {"PlayerExerciseList", "修炼存档检查未通过(3)"},
        {"PlayerLMList", "灵脉存档检查未通过(4)"},
        {"PlayerOreList", "矿物存档检查未通过(5)"},
        {"PlayerSkillList", "剑存档检查未通过(6)"},
        {"VideoBonusData", "", "No VideoBonusData"},
    };
    for (const Record& record : records) {
        if (std::ranges::count(nullFields, record.field) == 0) continue;
        if (!record.checkLine.empty()) _QelLog::IsNotNull(nullptr, record.checkLine);
        if (!record.warning.empty()) _QelLog::Warning(record.field, record.warning);
    }
}

/// `Day` is only the day of the month, so it takes the time stamp to see that a whole month has gone by.
bool IsNewDay(const UserData& user, const LocalTime& today) {
    // Any other day of the month counts, even an earlier one after the clock was set back.
    if (today.day != user.Day) return true;
    // A stamp before the Unix epoch, or one not in the past, cannot measure the time gone by, so
    // the matching day of the month decides. With a usable stamp, the 5th of March followed by the
    // 5th of April is still a new day.
    if (user.TimeStamp < unixEpochStamp || user.TimeStamp >= CurrentTimeStamp()) return false;
    return today.DayNumber() > LocalTime::FromUnix(user.TimeStamp - unixEpochStamp).DayNumber();
}

void OpenOffersOfTheDay(UserData& user) {
    SaveIAPData& offers = user.IAPData;
    if (user.isTeachCom && offers.IsCanGetSubscribeBonusToday) Presentation::Show(PanelKind::Subscription);
    // The exchange runs only while the second offer is showing, so its flag is not used up early.
    // Once set, it keeps the panel from opening again and the timer from restarting on later days.
    if (!offers.IsOutfitBonus_2_Showing || std::exchange(offers.IsOutfitBonus_2_Trigged, true)) return;
    offers.ResetOutfitBonusTimer();  // First, since the panel shows the time that is left.
    _QelLog::Print(offers.OutfitBonusTimer, "ReSetOutfitBonusTime");
    _EventCenter::Broadcast(EventCode::Set_IAPOutfitNode_Open);
    Presentation::Show(PanelKind::OutfitOffer);
}

void StartNewDay(UserData& user, int day) {
    const float mostPickAxes = UserDataGet::GetExerciseValue(ExerciseEnum::MaxPickAxe);
    user.Day = day;
    _QelLog::Print(day, "新的一天");
    user.TimeBonusData.StartNewDay();
    user.AddPickAxe(mostPickAxes);
    // The entries are used without a null check, so the list must hold no empty ones by now.
    for (const auto& challenge : user.VentureData.venture_2_List) challenge->canUseNum = 1;
    OpenOffersOfTheDay(user);
    user.SDKData.IsHasShareBonus = true;
    user.VideoBonusData.Reset();
    // Sets the count to the maximum outright, whatever the earlier `AddPickAxe` made of it.
    user.PickAxe = Truncate<int>(mostPickAxes);
    user.VentureData.ResetVenture_3();
}

/// One pick-axe for each minute.
void CreditTimeAway(UserData& user) {
    const float mostPickAxes = UserDataGet::GetExerciseValue(ExerciseEnum::MaxPickAxe);
    const int64_t seconds = SaturatingSub(CurrentTimeStamp(), user.TimeStamp);
    // Division rounds toward zero: 119 seconds give one minute, and the other 59 are lost once the
    // stamp moves to now. A clock set back by 30 seconds gives 0 and no credit; one set back by 90
    // gives -1, which counts as gone back and credits the full maximum.
    const int64_t minutes = seconds / 60;
    _QelLog::Print(seconds, "初始化离线时间戳");
    _QelLog::Print(minutes, "初始化离线时体力更新");
    const bool clockWentBack = minutes < 0;
    user.AddPickAxe(clockWentBack ? mostPickAxes : std::min(static_cast<float>(minutes), mostPickAxes));
}

/// False when there was nothing in the pool.
bool DrainPool(uint64_t& pool, uint64_t& balance) {
    // The sum stops at the type's limit instead of wrapping round, and the pool is emptied even
    // then.
    balance = SaturatingAdd(balance, pool);
    return std::exchange(pool, 0) != 0;
}

}  // namespace

GameSet& GameSet::instance() {
    return App<GameSet>();
}

// Holds a blank state from the outset, so that `User()` has something to refer to before the load.
GameSet::GameSet() : userData(std::make_unique<UserData>()), saves(std::make_unique<SaveKeeper>()) {}

// Defined here because the header only declares `SaveKeeper`, and destroying a `unique_ptr` needs
// the complete type.
GameSet::~GameSet() = default;

void GameSet::SetGameConfig() {
    // Set at once, so a second call does nothing and the saves further down are let through by
    // `SaveUserData`.
    if (std::exchange(isLoad, true)) return;
    // Comes first because `Tables()` throws while `matter` is null, and it is used a few lines
    // below.
    matter = ResourceManager::Instance().LoadScriptableSync<Matter>("Matter");
    LoadedState loaded = saves->Load();
    _QelLog::Print(SaveKeeper::key, loaded.user ? "拿取到了老用户数据" : "新用户数据");
    userData = loaded.user ? std::move(loaded.user) : std::make_unique<UserData>();
    if (Tables().isDebug) SROptions::OpenConsole();

    CheckUserData(loaded.nullFields);
    SaveUserData();
    InitUserData();
    SaveUserData();
    // Must come before `InitNowDay`, which moves `TimeStamp` to now: `InitTime` measures the time
    // away from the old stamp, and afterwards would find none. It also decides whether today's
    // subscription bonus is open, which the new day's offers then read.
    userData->IAPData.InitTime();
    InitNowDay(false);
    InitAllEvent();
    SDKManager::CheckInit();
    InitIAPCallback();
    InitRewardPool();
    SDKManager::SendEvent("Home_Show");
    SaveUserData();
}

bool GameSet::SaveUserData() {
    // Until the saved state has been loaded, the one held here is a blank that must not replace it.
    return isLoad && saves->Save(*userData);
}

void GameSet::KeepNextSaveAsGoodCopy() {
    saves->KeepNextAsGoodCopy();
}

void GameSet::ListenForKeptStates(Action listener) {
    saves->ListenForKept(std::move(listener));
}

bool GameSet::IsSaveFailing() const {
    return saves->IsFailing();
}

// A state whose tutorial is unfinished is thrown away whole, so the player starts over from a
// blank one. The bounding, completing and repairing steps then run on whichever state is left.
void GameSet::CheckUserData(const std::vector<std::string>& nullFields) {
    if (userData->isTeachCom) {
        LogMissingRecords(nullFields);
    } else {
        userData = std::make_unique<UserData>();
    }
    BoundToPlay(*userData);
    CompleteRecords(*userData);
    RepairValues(*userData);
}

// Refills MP and applies the outfits and elements anew. Outfit slots may be null and are skipped,
// but each entry of `PlayerLMList` must exist. `isApply` is cleared so that `Apply` starts from an
// outfit not marked as applied.
void GameSet::InitUserData() const {
    userData->MP = Truncate<int>(UserDataGet::GetExerciseValue(ExerciseEnum::MaxMP));
    for (const auto& outfit : userData->PlayerApplyOutfitList) {
        if (!outfit) continue;
        outfit->isApply = false;
        outfit->Apply();
    }
    for (const auto& element : userData->PlayerLMList) element->Apply();
    userData->VentureData.SetVenture_3_Timer();
}

void GameSet::InitNowDay(bool isReset) {
    const LocalTime today = App<Clock>().Now();
    if (isReset || IsNewDay(*userData, today)) {
        StartNewDay(*userData, today.day);
    } else {
        CreditTimeAway(*userData);
    }
    // Comes last, since both the new-day test and the time credit compare against the previous
    // stamp.
    userData->TimeStamp = CurrentTimeStamp();
}

// The listeners hold the raw pointer to this `UserData`. Replacing `userData` after this would
// leave them pointing at a destroyed object; `CheckUserData`, which may replace it, has run by
// then.
void GameSet::InitAllEvent() const {
    UserData* user = userData.get();
    _EventCenter::AddListener(EventCode::OnFixedUpdateTrigger, user, &UserData::OnFixedUpdate);
    _EventCenter::AddListener(EventCode::OnMainTimerTrigger, user, &UserData::OnSecond);
    _EventCenter::AddListener(EventCode::OnMinutesTimerTrigger, user, &UserData::OnMinute);
    _EventCenter::AddListener(EventCode::OnComputSwordData, user, &UserData::BoostSwordSpeed);
    _EventCenter::AddListener(EventCode::OnUpdateMP, user, &UserData::LimitMP);
    _EventCenter::AddListener(EventCode::OnUpdatePickAxe, user, &UserData::LogPickAxes);
}

void GameSet::InitIAPCallback() {
    // The flag and the callback are both cleared before the call, so a held delivery runs once.
    // `IAP_IsGameReady` is raised only afterwards, so it still reads false while that delivery
    // runs.
    if (std::exchange(IAP_IsPurchaseCallNeedsInvoke, false)) {
        if (!PurchaseCall) _QelLog::Print("IapLog", "PurchaseCall is Null");
        Invoke(std::exchange(PurchaseCall, nullptr));
    }
    _QelLog::Print("IapLog", "Game is Ready");
    IAP_IsGameReady = true;
}

// Moves rewards still in the pools into the balances: 30 in the pool and 100 held give 130 and an
// empty pool. Jade and souls are reported only if their pool held something, money in either case.
void GameSet::InitRewardPool() const {
    UserData& user = *userData;
    user.RewardSDKTimer_Money = user.RewardSDKTimer_Jade = user.RewardSDKTimer_Souls = UserData::noReportDue;
    DrainPool(user.RewardPool_Money, user.Money);
    if (DrainPool(user.RewardPool_Jade, user.Jade)) SDKManager::ReportProperty("SoulStone_Num", user.Jade);
    if (DrainPool(user.RewardPool_Souls, user.Souls)) SDKManager::ReportProperty("SoulCrystal_Num", user.Souls);
    SDKManager::ReportProperty("Coins_Num", user.Money);
}

void GameSet::InitSDK() {
    SDKManager::CheckInit();
}

Lan GameSet::GetLan() {
    return Translate("Lang") == "EN" ? Lan::EN : Lan::CN;
}

std::string GameSet::GetMachineID() {
    return GetMD5String(App<platform::Device>().UniqueIdentifier());
}

std::string GameSet::GetMD5String(std::string_view text) {
    return Md5Hex(text);
}

// Builds a version 4 GUID from 122 random bits. The third group starts with a fixed 4. For the
// fourth, the shift leaves 14 bits and 0x8000 sets the variant, so it starts with 8, 9, a or b.
std::string GameSet::GetID() {
    const uint64_t high = App<Random>().Next();
    const uint64_t low = App<Random>().Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       (low >> 50) | 0x8000, low & 0xffff'ffff'ffff);
}

int64_t GameSet::GetNowTimeS() {
    return App<Clock>().UnixSeconds();
}

std::string GameSet::DealTime(int64_t seconds) {
    // 3599 seconds give "59:59"; from 3600 on, `ClockText` takes over.
    return seconds >= 3600 ? ClockText(seconds) : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

UserData& User() {
    // Do not keep this reference across `SetGameConfig`, which replaces the object behind it.
    return *GameSet::instance().userData;
}

const Matter& Tables() {
    const Matter* matter = GameSet::instance().matter.get();
    if (!matter) throw std::logic_error("the designer tables are not loaded");
    return *matter;
}

void PlaySound(Clip clip) {
    // Without a registered audio manager the call does nothing.
    if (const AudioManager* audio = GameSet::instance().audioManager.Get()) audio->PlayAudio(clip);
}

void TriggerTask(TaskEnum task, uint64_t amount) {
    _EventCenter::Broadcast(EventCode::OnTaskTrigger, task, amount);
}

}  // namespace ember
