#pragma once

#include <memory>
#include <vector>

#include "foundation/records/data_outfit.h"
#include "foundation/records/exercise_data.h"
#include "foundation/records/lm_data.h"
#include "foundation/records/player_skill_data.h"
#include "foundation/records/sword_data.h"
#include "foundation/state/save_iap_data.h"
#include "foundation/state/save_lock_data.h"
#include "foundation/state/save_time_bonus_data.h"
#include "foundation/state/save_venture_data.h"
#include "foundation/state/small_records.h"

namespace ember {

/// All that is saved of one player, and every way to gain and spend. Game code reaches it as `User()`.
class UserData : public Object {
public:
    /// Records that screens hold on to.
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    /// Far beyond play, and low enough that no sum on a level overflows.
    static constexpr int highestPassLevel = 100'000'000;
    static constexpr int maxBoostLevel = 10;
    static constexpr int percentPerBoostLevel = 20;
    static constexpr int mostSwords = 20;
    /// Draws stop at a backpack of 240, while taken-off and bought outfits go in beyond it: this leaves them room.
    static constexpr size_t mostOutfits = 500;
    /// The jade or souls that one video gives.
    static constexpr uint64_t gemsPerVideo = 200;
    /// A report timer at this value is not running.
    static constexpr float noReportDue = -2;

    SetData setData;
    int Coin = 0;
    int Level = 0;
    int insertNum = 0;
    bool clickMoreGame = false;
    bool isDefault = true;
    /// Seconds left.
    float AutoAttackDuration = 0;
    int BaseSwordSpeed = 5;
    uint64_t MaxTotalDurability = 0, TotalDurability = 0, TotalAttack = 0;
    uint64_t Money = 0, Souls = 0, Jade = 0;
    /// Keys for outfit draws.
    uint64_t RaffleTicket = 0;
    /// Ad-skip tickets.
    int RemoveAD = 0;
    SaveDataTest saveDataTest;
    List<SwordData> PlayerSwordList;
    List<LMData> PlayerLMList;
    /// The backpack.
    List<Data_Outfit> PlayerOutfitList;
    List<OreData> PlayerOreList;
    List<PlayerSkillData> PlayerSkillList;
    List<ExerciseData> PlayerExerciseList;
    /// What is worn, by `OutfitType`; null where a slot is empty.
    List<Data_Outfit> PlayerApplyOutfitList;
    SaveTimeBonusData TimeBonusData;
    SaveVentureData VentureData;
    SaveVideoBonusData VideoBonusData;
    SavaOutfitGetData OutfitGetCountData;
    SaveLockData LockData;
    SaveSDKData SDKData;
    SaveIAPData IAPData;
    /// The tutorial has been completed.
    bool isTeachCom = false;
    int TeachTaskIndex = 0;
    /// The day of the month of the last rollover.
    int Day = 0;
    /// When the game last ran, as `CurrentTimeStamp` counts.
    int64_t TimeStamp = 0;
    int PickAxe = 15;
    int MP = 50;
    int MoneyUpLevel = 0, SpeedUpLevel = 0;
    int PickAxeTimer = 0, PowerRecoverTimer = 0;
    int UnlockedWeaponLevel = 1;
    /// The level to play next, and the best one won.
    int NowPassLevel = 1, MaxPassLevel = 1;
    bool IsLoseForBossPass = false;
    /// Rewards that were shown but have not arrived yet. The next start pays what is left of them.
    uint64_t RewardPool_Money = 0, RewardPool_Jade = 0, RewardPool_Souls = 0;
    /// Seconds since each balance last grew.
    float RewardSDKTimer_Money = noReportDue, RewardSDKTimer_Jade = noReportDue, RewardSDKTimer_Souls = noReportDue;

    RECORD_FIELDS(setData, Coin, Level, insertNum, clickMoreGame, isDefault, AutoAttackDuration, BaseSwordSpeed,
                  MaxTotalDurability, TotalDurability, TotalAttack, Money, Souls, Jade, RaffleTicket, RemoveAD,
                  saveDataTest, PlayerSwordList, PlayerLMList, PlayerOutfitList, PlayerOreList, PlayerSkillList,
                  PlayerExerciseList, PlayerApplyOutfitList, TimeBonusData, VentureData, VideoBonusData,
                  OutfitGetCountData, LockData, SDKData, IAPData, isTeachCom, TeachTaskIndex, Day, TimeStamp, PickAxe,
                  MP, MoneyUpLevel, SpeedUpLevel, PickAxeTimer, PowerRecoverTimer, UnlockedWeaponLevel, NowPassLevel,
                  MaxPassLevel, IsLoseForBossPass, RewardPool_Money, RewardPool_Jade, RewardPool_Souls,
                  RewardSDKTimer_Money, RewardSDKTimer_Jade, RewardSDKTimer_Souls)

    // Gains. A balance stops at its largest value rather than wrap round to next to nothing.

    /// The money boosts come on top.
    void AddMoney(uint64_t value);
    void AddJade(uint64_t value);
    void AddSouls(uint64_t value);
    void AddRaffleTicket(uint64_t value);
    void AddRemoveAD(int value);
    void AddPickAxe(float value);
    void AddMP(float value);
    void RecoverPower();
    /// Raises no ore event, so that the caller can raise one for several kinds.
    void AddOre(OreEnum kind, int count);
    void AddLS(LMEnum kind, uint64_t count);
    void AddExerciseLevel(ExerciseEnum kind);
    void AddSkillLevel(PlayerSkillData& skill);
    void AddMoneyUpLevel();
    void AddSpeedUpLevel();
    void UpdateSwordTotalValue();

    // Each of these pays and answers true, or tells the player what is short and pays nothing.

    /// Charges the price less the training's discount.
    bool TryUseMoney(uint64_t value);
    bool TryUseJade(uint64_t value);
    bool TryUseSouls(uint64_t value);
    bool TryUseRaffleTicket(uint64_t value);
    bool TryUsePickAxe(float value);
    bool TryUseMP(float value);
    bool TryUseOre(const std::vector<OreData>& needs);
    bool TryUseRemoveAD();
    bool TryUseLS(LMData& element);
    /// Opens the store if a starter pack waits to be pointed out.
    bool IAP_TryTipStartNode();

    bool Buyable_Coin(int amount) const { return Coin >= amount; }
    void Pay_Coin(int amount);
    void Add_Coin(int amount);

    // What `GameSet` has the state listen to.

    /// Reports each balance to analytics two seconds after it last grew.
    void OnFixedUpdate();
    void OnSecond();
    void OnMinute();
    void BoostSwordSpeed(SwordData& sword) const;
    void LimitMP();
    void LogPickAxes() const;
};

}  // namespace ember
