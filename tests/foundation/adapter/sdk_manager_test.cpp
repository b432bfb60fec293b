/*
 * Checks how rewarded videos are offered, skipped and paid for, when the debug console opens, and
 * what its options do to the player's state. The tests start the game with a given save, act
 * through the SDK manager or set console options by name, and let time play so that ads and
 * configuration can arrive.
 */
#include <algorithm>

#include "engine/graphics/immediate/options_console.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "foundation/debug/debug_manager.h"
#include "foundation/debug/sr_options.h"
#include "foundation/foundation_test.h"
#include "platform/sandbox/ads/sandbox_ad.h"
#include "platform/sandbox/settings.h"

namespace ember {
namespace {

using testing::ElementsAre;

class SDKManagerTest : public FoundationTest {
protected:
    void Offer() {
        SDKManager::PlayVideo(VxRVPositionName::RV_Profit, [this] { ++rewards; });
    }

    // The video must be on screen when the time is up. A failed assertion leaves only this helper,
    // not the test that called it.
    void CloseAdAfter(float seconds) {
        Play(seconds);
        const auto* ad = App<Scene>().Find<sandbox::SandboxAd>();
        ASSERT_TRUE(ad);
        ad->GetNode().Find("closeBtn")->Get<Button>()->onClick();
        Play(5);
    }

    template <class Control>
    static const Control& Option(std::string_view name) {
        // Called for its effect alone, before the console's list is searched. The name must be in
        // that list, and `std::get` throws if the option is of another kind than `Control`.
        SROptions::Current();
        return std::get<Control>(
            std::ranges::find(App<OptionsConsole>().Options(), name, &OptionsConsole::Option::name)->control);
    }
    template <class T>
    static void Set(std::string_view name, T value) {
        Option<OptionsConsole::Value<T>>(name).set(value);
    }

    int rewards = 0;
};

TEST_F(SDKManagerTest, AVideoIsSkippedForFreeThenForATicketAndElseMustBeWatched) {
    StartWith(R"("RemoveAD": 2)");
    const Counter ticketsSpent(EventCode::OnUpdateNoADNum);
    Set("SkipAD", true);
    Offer();
    EXPECT_EQ(std::tuple(rewards, User().RemoveAD), std::tuple(1, 2));

    Set("SkipAD", false);
    // Two offers spend the two tickets and are rewarded at once; the third finds no ticket and no
    // video ready. The counter has listened since before the free skip, so a count of 2 also shows
    // that the skip raised no event.
    Offer(), Offer(), Offer();
    EXPECT_EQ(std::tuple(rewards, ticketsSpent.count, Logged("激励视频没有准备好")), std::tuple(3, 2, 1));

    Play(10);
    Offer();
    CloseAdAfter(0.5f);
    // Closed after half a second, the video earns nothing; after ten it does.
    EXPECT_EQ(rewards, 3);
    Offer();
    CloseAdAfter(10);
    EXPECT_EQ(rewards, 4);
}

TEST_F(SDKManagerTest, TheRemoteSwitchOpensTheConsoleOnce) {
    App<sandbox::Settings>().Apply(R"({"remoteConfig": {"IsDebug": "1"}})");
    StartWith();
    SDKManager::DebugModeCheck();
    EXPECT_FALSE(App<OptionsConsole>().IsOpen()) << "the configuration has not arrived yet";
    Play(10);
    SDKManager::DebugModeCheck(), SDKManager::DebugModeCheck();
    EXPECT_TRUE(App<OptionsConsole>().IsOpen());
    EXPECT_THAT(Panel(PanelKind::Notice).messages, ElementsAre("DEBUG MODE OPEN"));
}

TEST_F(SDKManagerTest, DebugOptionsKeepTheStateWithinItsLimits) {
    StartWith();
    const size_t listeners = _EventCenter::ListenerCount();
    Set("ChangeSwordNum", 50), Set("ChangeSwordLevel", 99);
    EXPECT_EQ(std::tuple(User().PlayerSwordList.size(), User().PlayerSwordList.back()->weaponLevel,
                         User().UnlockedWeaponLevel),
              std::tuple(20, 40, 40));
    Set("ChangeSwordNum", 0);
    // Whatever listened on behalf of the removed swords must be gone with them.
    EXPECT_EQ(_EventCenter::ListenerCount(), listeners);

    Set("ChangePassLevel", -30);
    EXPECT_EQ(std::tuple(User().NowPassLevel, User().MaxPassLevel), std::tuple(1, 1));
    Set("ChangePassLevel", std::numeric_limits<int>::max());
    EXPECT_EQ(User().NowPassLevel, UserData::highestPassLevel);
    Set("ChangePassLevel", 200);
    EXPECT_FALSE(UserDataGet::GetIsLock(LockType::Venture_BOSS));
    Option<Action>("OneMinute")();
    // The same minute reads as 1 in one counter and 60 in the other.
    EXPECT_EQ(std::tuple(User().TimeBonusData.OnlineTimeBonusCounter_1, User().TimeBonusData.OnlineTimeBonusCounter_2),
              std::tuple(1, 60));
    Option<Action>("NewDay")();
    EXPECT_EQ(std::tuple(User().TimeBonusData.OnlineTimeBonusCounter_1, Panel(PanelKind::SignIn).shown),
              std::tuple(0, 1));
}

}  // namespace

}  // namespace ember
