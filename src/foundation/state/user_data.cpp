/*
 * Changes the player's balances, levels and stocks, and tells the rest of the game about it. Gains
 * saturate and mostly end in a broadcast; spending checks the whole price first and leaves the
 * balance alone when it falls short. Jade and souls share one path through the Gem descriptions,
 * and a shortage there can lead to the store or a video offer. Gains of money, jade and souls also
 * restart a report timer, which OnFixedUpdate runs down, while OnSecond and OnMinute move the
 * time-based counters.
 */
#include "foundation/state/user_data.h"

#include <algorithm>

#include "foundation/foundation.h"
#include "foundation/state/time_stamp.h"

namespace ember {
namespace {

using Currency = TopBarView::Currency;

constexpr float reportDelay = 2;

float Training(ExerciseEnum kind) {
    return UserDataGet::GetExerciseValue(kind);
}

/// Jade and souls: what a gain and a shortage of each bring about.
struct Gem {
    // Pointers to members let one description serve whichever UserData is passed in, as in
    // user.*gem.balance.
    uint64_t UserData::*balance;
    float UserData::*reportTimer;
    Currency currency;
    EventCode changed;
    std::string_view gainLine;
    std::string_view shortTerm;
    PanelKind offer;
    VxRVPositionName position;
};

constexpr Gem jade{&UserData::Jade,      &UserData::RewardSDKTimer_Jade,
                   Currency::Jade,       EventCode::OnUpdateJade,
                   "Add Jade",           "TipMess_NeedsJade",
                   PanelKind::JadeOffer, VxRVPositionName::RV_JadeMore};
constexpr Gem souls{&UserData::Souls,      &UserData::RewardSDKTimer_Souls,
                    Currency::Souls,       EventCode::OnUpdateSouls,
                    "Add Souls",           "TipMess_NeedsSouls",
                    PanelKind::SoulsOffer, VxRVPositionName::RV_GemsMore};

void AddGem(UserData& user, const Gem& gem, uint64_t value) {
    user.*gem.balance = SaturatingAdd(user.*gem.balance, value);
    _QelLog::Print(value, gem.gainLine);
    // Restarts the wait, so several gains in quick succession end in one report of the final
    // balance.
    user.*gem.reportTimer = 0;
    Presentation::TopBar().PlayGain(gem.currency);
    _EventCenter::Broadcast(gem.changed);
}

template <class T>
bool TryPay(T& balance, T price, EventCode changed, std::string_view shortTerm) {
    if (balance < price) {
        ShowTip(shortTerm);
        return false;
    }
    balance = SaturatingSub(balance, price);
    _EventCenter::Broadcast(changed);
    return true;
}

/// The whole of the price must be there, but its fraction is not charged.
bool TryPay(int& balance, float price, EventCode changed, std::string_view shortTerm) {
    // The truncated price is an int, which selects the template above; passing the float on would
    // call this overload again. With a price of 2.5, a balance of 2 is refused and a balance of 3
    // pays 2.
    if (static_cast<float>(balance) >= price) return TryPay(balance, Truncate<int>(price), changed, shortTerm);
    ShowTip(shortTerm);
    return false;
}

bool TryUseGem(UserData& user, const Gem& gem, uint64_t value) {
    if (TryPay(user.*gem.balance, value, gem.changed, gem.shortTerm)) return true;
    // At most one panel follows the shortage message: the store if a starter pack is due,
    // otherwise the video offer. The purchase fails either way, and the player has to try again
    // after gaining more.
    if (user.IAP_TryTipStartNode()) return false;
    // The callbacks can run after this function has returned. Holding gem by reference works
    // because callers pass the constants jade and souls, which live as long as the program; a
    // local Gem would dangle. The player is looked up again when the reward arrives.
    const Action watch = [&gem] {
        SDKManager::PlayVideo(gem.position, [&gem] { AddGem(User(), gem, UserData::gemsPerVideo); });
    };
    Presentation::Show(gem.offer, watch, Action());
    return false;
}

/// True once, when the timer runs out.
bool AdvanceReportTimer(float& timer) {
    // A timer at noReportDue lies below -1 and stands still. A gain sets it to 0, it climbs to
    // reportDelay, and then it is parked again so that the report goes out once.
    if (timer > -1 && timer < reportDelay) timer += Time::stepLength;
    if (timer < reportDelay) return false;
    timer = UserData::noReportDue;
    return true;
}

}  // namespace

void UserData::AddMoney(uint64_t value) {
    // Taken from the plain value, so the two boosts add up instead of multiplying. At boost level
    // 3, a gain of 100 earns 60 here; with a training of 10 percent the total is 170, not 176.
    const uint64_t videoBoost = _Expand::Amend(value, static_cast<float>(MoneyUpLevel * percentPerBoostLevel));
    const uint64_t gain = SaturatingAdd(_Expand::Amended(value, Training(ExerciseEnum::MoneyUp)), videoBoost);
    Money = SaturatingAdd(Money, gain);
    _QelLog::Print(gain, "Add Money");
    RewardSDKTimer_Money = 0;
    if (const auto& matter = GameSet::instance().matter) PlaySound(matter->AddMoneyAudio);
    Presentation::TopBar().PlayGain(Currency::Money);
    _EventCenter::Broadcast(EventCode::OnUpdateMoney);
}

void UserData::AddJade(uint64_t value) {
    AddGem(*this, jade, value);
}

void UserData::AddSouls(uint64_t value) {
    AddGem(*this, souls, value);
}

void UserData::AddRaffleTicket(uint64_t value) {
    RaffleTicket = SaturatingAdd(RaffleTicket, value);
    _EventCenter::Broadcast(EventCode::OnUpdateRaffleTicket);
}

void UserData::AddRemoveAD(int value) {
    RemoveAD = SaturatingAdd(RemoveAD, value);
    _QelLog::Print(value, "Add RemoveAD");
}

void UserData::AddPickAxe(float value) {
    const float most = Training(ExerciseEnum::MaxPickAxe);
    PickAxe = SaturatingAdd(PickAxe, Truncate<int>(value));
    if (PickAxe < 0) _QelLog::Error(PickAxe, "");
    if (PickAxe < 0 || static_cast<float>(PickAxe) > most) PickAxe = Truncate<int>(most);
    _EventCenter::Broadcast(EventCode::OnUpdatePickAxe);
}

void UserData::AddMP(float value) {
    MP = SaturatingAdd(MP, Truncate<int>(value));
    // Capped before the broadcast, so listeners never read a value above the maximum.
    LimitMP();
    _EventCenter::Broadcast(EventCode::OnUpdateMP);
}

void UserData::RecoverPower() {
    // At full power nothing is added and no event is raised.
    if (static_cast<float>(MP) < Training(ExerciseEnum::MaxMP)) AddMP(Training(ExerciseEnum::MPRecoverValue));
}

void UserData::AddOre(OreEnum kind, int count) {
    for (const auto& stack : PlayerOreList) {
        if (stack->enum_ == kind) stack->count = SaturatingAdd(stack->count, count);
    }
    _QelLog::Print(count, std::string("增加矿物：").append(EnumName(kind)));
    // Runs once per call, even if no stack matches. A negative count lowers the stack but adds 0
    // to the task.
    TriggerTask(TaskEnum::AddOre, std::max(count, 0));
}

void UserData::AddLS(LMEnum kind, uint64_t count) {
    // The list holds shared pointers; the projection reads lmEnum through each of them.
    const auto element = std::ranges::find(PlayerLMList, kind, &LMData::lmEnum);
    if (element == PlayerLMList.end()) return _QelLog::Error(kind, "未找到");
    (*element)->LSNum = SaturatingAdd((*element)->LSNum, count);
    _QelLog::Print(kind, "+" + ToText(count));
}

void UserData::AddExerciseLevel(ExerciseEnum kind) {
    for (const auto& entry : PlayerExerciseList) {
        if (entry->exerciseEnum != kind) continue;
        entry->level = SaturatingAdd(entry->level, 1);
        if (entry->level >= entry->maxLevel) {
            _QelLog::Warning(entry->level, "等级试图超出上限");
            entry->level = entry->maxLevel;
        }
        // Follows the cap on the level, so that value and level agree, and precedes the broadcast,
        // so that listeners see both. Without a table row the old value stays.
        if (const MatterExericeData* row = UserDataGet::GetMatter(kind)) entry->value = row->ValueAt(entry->level);
        _EventCenter::Broadcast(EventCode::OnUpdateExercise);
        SDKManager::SendEvent("Buff_Upgrade", "Buff_Name", EnumName(kind), "Buff_Level", entry->level);
    }
    TriggerTask(TaskEnum::AddExerciseLevel, 1);
}

void UserData::AddSkillLevel(PlayerSkillData& skill) {
    skill.level = SaturatingAdd(skill.level, 1);
    if (skill.level > skill.maxLevel) {
        _QelLog::Warning(skill.level, "等级似乎超出最大值？");
        skill.level = skill.maxLevel;
    }
    skill.UpdateValue();
    TriggerTask(TaskEnum::AddSkillLevel, 1);
    // Has to come after the level is raised, since unlocking follows the skills' levels.
    LockData.UpdateLockData();
    SDKManager::SendEvent("Skill_Upgrade", "Skill_Name", EnumName(skill.skillEnum), "Skill_Level", skill.level);
}

void UserData::AddMoneyUpLevel() {
    if (MoneyUpLevel < maxBoostLevel) ++MoneyUpLevel;
}

void UserData::AddSpeedUpLevel() {
    if (SpeedUpLevel >= maxBoostLevel) return;
    ++SpeedUpLevel;
    // Raised only when the level really changed; at the cap the function has already returned.
    _EventCenter::Broadcast(EventCode::UpdateAllSword);
}

void UserData::UpdateSwordTotalValue() {
    // The totals are rebuilt from zero, so repeated calls do not pile up, and an empty sword list
    // gives 0 for all three.
    TotalDurability = TotalAttack = MaxTotalDurability = 0;
    for (const auto& sword : PlayerSwordList) {
        TotalDurability = SaturatingAdd(TotalDurability, sword->_durability);
        TotalAttack = SaturatingAdd(TotalAttack, sword->ForgedAttack());
        MaxTotalDurability = SaturatingAdd(MaxTotalDurability, sword->ForgedDurability());
    }
    _EventCenter::Broadcast(EventCode::OnUpdateDurability);
}

bool UserData::TryUseMoney(uint64_t value) {
    // The negative percentage turns the training into a discount: a price of 1000 with a training
    // of 10 charges 900. The task below counts the 900 as well.
    const uint64_t charged = _Expand::Amended(value, -Training(ExerciseEnum::ForgeNeedsMoneyReduce));
    if (!TryPay(Money, charged, EventCode::OnUpdateMoney, "TipMess_NeedsMoney")) {
        IAP_TryTipStartNode();
        return false;
    }
    TriggerTask(TaskEnum::UseMoney, charged);
    return true;
}

bool UserData::TryUseJade(uint64_t value) {
    return TryUseGem(*this, jade, value);
}

bool UserData::TryUseSouls(uint64_t value) {
    return TryUseGem(*this, souls, value);
}

bool UserData::TryUseRaffleTicket(uint64_t value) {
    return TryPay(RaffleTicket, value, EventCode::OnUpdateRaffleTicket, "TipMess_NeedsKey");
}

bool UserData::TryUsePickAxe(float value) {
    return TryPay(PickAxe, value, EventCode::OnUpdatePickAxe, "TipMess_NeedsPickAxe");
}

bool UserData::TryUseMP(float value) {
    return TryPay(MP, value, EventCode::OnUpdateMP, "TipMess_NeedsMP");
}

bool UserData::TryUseOre(const std::vector<OreData>& needs) {
    // All needs are checked before any is spent, so a shortage of the last ore leaves the earlier
    // ones untouched. An empty list costs nothing and succeeds.
    if (std::ranges::any_of(needs, [](const OreData& need) { return need.count > need.GetHasNumber(); })) {
        ShowTip("TipMess_NeedsOre");
        return false;
    }
    for (const OreData& need : needs) need.Expend(need.count);
    return true;
}

bool UserData::TryUseRemoveAD() {
    // Refuses without a message, unlike the other payments.
    if (RemoveAD <= 0) return false;
    --RemoveAD;
    return true;
}

bool UserData::TryUseLS(LMData& element) {
    constexpr uint64_t price = 200;
    // The count is unsigned, so this check is also what keeps the subtraction from wrapping round.
    if (element.LSNum < price) {
        ShowTip("TipMess_NeedsLS");
        return false;
    }
    element.LSNum -= price;
    return true;
}

bool UserData::IAP_TryTipStartNode() {
    // Each flag is cleared as it is read, so it opens the store once. If both are set, the first
    // call clears only the first, because || stops there, and the second flag serves a later call.
    const bool isDue =
        std::exchange(IAPData.IsStartBonus_1_Tiped, false) || std::exchange(IAPData.IsStartBonus_2_Tiped, false);
    if (isDue) Presentation::Show(PanelKind::Store);
    return isDue;
}

void UserData::Pay_Coin(int amount) {
    // The balance is not checked here; Buyable_Coin answers whether the amount is there. Coin
    // changes are saved at once, unlike the other balances.
    Coin = SaturatingSub(Coin, amount);
    GameSet::instance().SaveUserData();
}

void UserData::Add_Coin(int amount) {
    Coin = SaturatingAdd(Coin, amount);
    GameSet::instance().SaveUserData();
}

void UserData::OnFixedUpdate() {
    if (AdvanceReportTimer(RewardSDKTimer_Money)) {
        SDKManager::ReportSuperProperty("Coins_Num", Money);
        _QelLog::Print(Money, "上报金钱");
    }
    if (AdvanceReportTimer(RewardSDKTimer_Jade)) {
        SDKManager::ReportProperty("SoulStone_Num", Jade);
        _QelLog::Print(Jade, "上报魂石");
    }
    if (AdvanceReportTimer(RewardSDKTimer_Souls)) {
        SDKManager::ReportProperty("SoulCrystal_Num", Souls);
        _QelLog::Print(Souls, "上报魂晶");
    }
}

void UserData::OnSecond() {
    const float mostIdleSeconds = Training(ExerciseEnum::OnHookAwardUp) * 3600;
    if (static_cast<float>(TimeBonusData.OnlineTimeBonusCounter_2) < mostIdleSeconds) {
        ++TimeBonusData.OnlineTimeBonusCounter_2;
        // Keeps the stored jade and souls in step with the counter, since a claim pays the stored
        // amounts.
        TimeBonusData.UpdateBonus();
    }
    if (VentureData.venture_3_durationTime > 0) --VentureData.venture_3_durationTime;
}

void UserData::OnMinute() {
    uint32_t& minutes = TimeBonusData.OnlineTimeBonusCounter_1;
    // The increment sits inside the log call, so removing the log would stop the count. The time
    // stamp below moves on even after the minutes have reached their limit.
    if (minutes < SaveTimeBonusData::mostOnlineMinutes) _QelLog::Print(++minutes, "系统时钟 分钟");
    TimeStamp = CurrentTimeStamp();
}

void UserData::BoostSwordSpeed(SwordData& sword) const {
    // Each level is worth 20 percent, so level 3 passes 60.
    sword.AddSwordSpeed(static_cast<float>(SpeedUpLevel * percentPerBoostLevel));
}

void UserData::LimitMP() {
    const float most = Training(ExerciseEnum::MaxMP);
    if (static_cast<float>(MP) > most) MP = Truncate<int>(most);
}

void UserData::LogPickAxes() const {
    _QelLog::Print(PickAxe, "PickAxeUPdate");
}

}  // namespace ember
