#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/state/user_data.h"
#include "foundation/tables/matter.h"
#include "foundation/utilities/expand.h"

namespace ember {

class AudioManager;
class BottomUIController;
class CourseManager;
class DebugManager;
class EnemiesController;
class GameManager;
class IAP_Panel;
class LeftUIController;
class Player;
class RightUIController;
class SaveKeeper;
class TopBarController;
class VenturePanel;
class WeaponPanel;

enum class Lan { CN, EN };
enum class AllShake { Light, Medium, Heavy };

/// The root of the game's state: the tables, the player, and the scene's controllers, which register themselves here.
class GameSet {
public:
    static GameSet& instance();
    GameSet();
    ~GameSet();

    /// `SetGameConfig` has run.
    bool isLoad = false;
    Ref<AudioManager> audioManager;
    /// Null before `SetGameConfig`.
    std::shared_ptr<Matter> matter;
    Ref<GameManager> gameManager;
    std::unique_ptr<UserData> userData;
    Action ADDoneCall;
    Ref<EnemiesController> enemiesController;
    Ref<Player> player;
    Ref<ember::TopBarController> TopBarController;
    Ref<ember::CourseManager> CourseManager;
    Ref<ember::DebugManager> DebugManager;
    Ref<LeftUIController> leftUIController;
    Ref<RightUIController> rightUIController;
    Ref<BottomUIController> bottomUIController;
    Ref<WeaponPanel> weaponPanel;
    Ref<VenturePanel> venturePanel;
    Ref<IAP_Panel> Iap_Panel;
    /// Of the running level.
    PassType passType = PassType::Normal;
    /// A debug option: videos grant their reward unseen.
    bool IsSkilAD = false;
    bool IsFromSideBar = false;
    /// A delivery that came before the game was ready for it.
    Action PurchaseCall;
    bool IAP_IsGameReady = false;
    bool IAP_IsPurchaseCallNeedsInvoke = false;

    /// Loads the tables and the player, brings the state up to date and starts its timers. Once in a run.
    void SetGameConfig();
    /// False when the state could not be stored; the one before it then stays.
    bool SaveUserData();
    /// The next save also becomes the good copy, which then holds all that this state holds; during the tutorial, the
    /// first save after it.
    void KeepNextSaveAsGoodCopy();
    /// `listener` is called after each save that lasts: of a state whose tutorial is finished, held by the save store
    /// and by the good copy alike.
    void ListenForKeptStates(Action listener);
    /// The last save failed: what the player does now is not kept.
    bool IsSaveFailing() const;
    /// Starts a new day if there is one or `isReset` asks for it; otherwise credits the time away.
    void InitNowDay(bool isReset);
    static void InitSDK();

    static Lan GetLan();
    static std::string GetMachineID();
    static std::string GetMD5String(std::string_view text);
    /// A new random GUID.
    static std::string GetID();
    static int64_t GetNowTimeS();
    /// "01:05:09", or "05:09" when there are no hours.
    static std::string DealTime(int64_t seconds);
    static float CheckAngle(float value) { return value > 180 ? value - 360 : value; }
    static void Shake(AllShake /*kind*/) {}
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        return _Expand::RandomSort(list);
    }

private:
    /// `nullFields` are those that the save held as null.
    void CheckUserData(const std::vector<std::string>& nullFields);
    void InitUserData() const;
    void InitAllEvent() const;
    void InitIAPCallback();
    void InitRewardPool() const;

    std::unique_ptr<SaveKeeper> saves;
};

// What nearly every piece of game code needs.

UserData& User();
/// Throws before `SetGameConfig`.
const Matter& Tables();
/// Plays a sound once, unless the player has turned sounds off.
void PlaySound(Clip clip);
/// Tells the guide tasks of a deed.
void TriggerTask(TaskEnum task, uint64_t amount);

}  // namespace ember
