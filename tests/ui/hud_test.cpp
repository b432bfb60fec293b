/*
 * Checks the controls around the battle: the buttons that open panels, the locks, the offers paid
 * by video, the boss strip, MP and the skill buttons. A save with a chosen level unlocks the
 * features a case needs. State is then changed by taps, by writing to User() or by broadcasting an
 * event, and the outcome is read from what the controls show.
 */
#include "battle/levels/enemies_controller.h"
#include "engine/widgets/slider.h"
#include "ui/hud/player_skill_of_button_ui.h"
#include "ui/hud/right_ui_controller.h"
#include "ui_test.h"

namespace ember {
namespace {

using HudTest = UITest;
using testing::ElementsAre;

TEST_F(HudTest, EachButtonOpensItsPanel) {
    const std::pair<const char*, const char*> ways[] = {
        {"TopBarController.setBtn", "settingUI"},
        {"LeftUIController.IAP_StoreBtn", "iapPanel"},
        {"LeftUIController.IAP_SubscribeBtn", "iap_SubscribePanel"},
        {"RightUIController.OnlineTimeBonusBtn_1", "onlineTimeBonusPanel_1"},
        {"RightUIController.OnlineTimeBonusBtn_2", "onlineTimeBonusPanel_2"},
        {"RightUIController.CodexBtn", "codexPanel"},
        {"RightUIController.signInBonusBtn", "signInBonusPanel"},
        {"PanelBtnController.weaponBtn", "weaponPanel"},
        {"PanelBtnController.oreBtn", "orePanel"},
        {"PanelBtnController.ventureBtn", "venturePanel"},
        {"PanelBtnController.exerciseBtn", "exerclePanel"},
        {"PanelBtnController.skillBtn", "skillPanel"},
    };
    // Level 90 lies above the unlock levels of 50 and 80 that the next case reads from the locks,
    // so the buttons here are open.
    StartPlaying(R"("NowPassLevel": 91, "MaxPassLevel": 90)");
    for (const auto& [button, field] : ways) {
        const std::string panel = fmt::format("GameManager.{}", field);
        Tap(button);
        Wait(0.5f);
        EXPECT_TRUE(Shown(panel)) << button;
        // No wait follows the close, so the next button must already accept a tap while this panel
        // is going away.
        Find<UI>(panel).CloseMe();
    }
}

TEST_F(HudTest, ALockedFeatureTellsItsLevel) {
    StartPlaying(R"("NowPassLevel": 31, "MaxPassLevel": 30)");
    // Venture is already open at this level while exercise and skill are still locked, and the MP
    // controls and skill buttons are hidden too.
    EXPECT_FALSE(Shown("PanelBtnController.LockBtn_Venture"));
    EXPECT_FALSE(Shown("DownNodeUIController.powerSliderNode"));
    EXPECT_FALSE(Shown("BottomUIController.powerUpBtn"));
    EXPECT_FALSE(Shown("PlayerSkillOfButtonUI"));
    for (const auto& [lock, level] : {std::pair{"LockBtn_Exercise", 50}, {"LockBtn_Skill", 80}}) {
        Tap(fmt::format("PanelBtnController.{}", lock));
        EXPECT_EQ(TextOf("TipsUI"), fmt::format("Unlocks at level {}", level));
        // Lets the tip of the first lock disappear before the next one is tapped, so that the
        // second text cannot be confused with the first.
        Wait(2.5f);
    }
}

// The save holds a single ad removal. The first offer uses it and pays without a video, 5 + 200 =
// 205; the second finds none left, so souls stay at 7 until the video has been watched and then
// reach 207.
TEST_F(HudTest, AVideoPaysTwoHundredGems) {
    StartPlaying(R"("Jade": 5, "Souls": 7, "RemoveAD": 1)");
    Tap("TopBarController.getJadeBtn");
    EXPECT_THAT(Sent("RV_Button_Show", {"Position"}), ElementsAre("RV_JadeMore"));
    Tap("GameManager.getJadePanel.yesBtn");
    EXPECT_EQ(TextOf("TopBarController.jadeText"), "205");

    Tap("TopBarController.getSoulsBtn");
    Tap("GameManager.getSoulsPanel.yesBtn");
    EXPECT_EQ(TextOf("TopBarController.soulText"), "7");
    WatchVideo();
    EXPECT_EQ(TextOf("TopBarController.soulText"), "207");
}

TEST_F(HudTest, TheOnlineDotShowsOnlyAnUnclaimedBonusThatIsDue) {
    StartPlaying();
    SaveTimeBonusData& bonus = User().TimeBonusData;
    // The dot is refreshed by the minute event, so the event is sent by hand after each change to
    // the bonus data instead of waiting for a minute to pass.
    const auto isDotShown = [&] {
        _EventCenter::Broadcast(EventCode::OnMinutesTimerTrigger);
        return Shown("RightUIController.OnlineTimeBonusTipsPoint");
    };
    EXPECT_FALSE(Shown("RightUIController.OnlineTimeBonusTipsPoint"));
    bonus.OnlineTimeBonusCounter_1 = 1000;
    EXPECT_TRUE(isDotShown());
    // The counter stays at 1000, so a bonus would still be due by time. Marking the bonuses as no
    // longer available is what must hide the dot.
    std::fill(bonus.CanGetBonusArray.begin(), bonus.CanGetBonusArray.end(), false);
    EXPECT_FALSE(isDotShown());
}

TEST_F(HudTest, TheOutfitOfferBringsItsButtonAndTakesItAway) {
    StartPlaying();
    EXPECT_FALSE(Shown("LeftUIController.IAP_OutfitBtn"));
    // The flag is set before the event, so that whatever reacts to the event finds it on. It is
    // not cleared later, so the button's removal is due to the closing event.
    User().IAPData.IsOutfitBonus_1_Showing = true;
    _EventCenter::Broadcast(EventCode::Set_IAPOutfitNode_Open);
    EXPECT_TRUE(Shown("LeftUIController.IAP_OutfitBtn"));
    Until("GameManager.iap_OutfitPanel", 1);

    _EventCenter::Broadcast(EventCode::Set_IAPOutfitNode_Close);
    EXPECT_FALSE(Shown("LeftUIController.IAP_OutfitBtn"));
}

TEST_F(HudTest, EachDebugOptionHidesItsOwnPart) {
    const std::pair<const char*, const char*> parts[] = {
        {"SettingUI", "TopBarController.setBtn"},
        {"AssetsUI", "TopBarController.soulText"},
        {"PassUI", "PassUIController.normalUINode"},
        {"LeftBar", "LeftUIController.IAP_StoreBtn"},
        {"RightBar", "RightUIController.CodexBtn"},
        {"UnderBar", "PanelBtnController.oreBtn"},
        {"PassFinishUI", "PassFinishPanel.yesBtn"},
        {"BottomBar", "BottomUIController.taskBtn"},
        {"DurabilitySlider", "DownNodeUIController.durabilitySlider"},
        {"MPSlider", "DownNodeUIController.powerSlider"},
    };
    StartPlaying(R"("NowPassLevel": 91, "MaxPassLevel": 90)");
    // One of the parts belongs to the result panel, so a level is won first. The loop itself lets
    // no time pass on purpose, as the panel closes by itself after a few seconds.
    EndLevel(true);
    Wait(0.5f);
    for (const auto& [option, part] : parts) {
        // Options already set stay on during the loop, so this also proves that none of the
        // earlier ones hid this part.
        EXPECT_TRUE(Shown(part)) << option;
        Option(option, "true");
        EXPECT_FALSE(Shown(part)) << option;
    }
}

TEST_F(HudTest, ABossCanBeLeftAndRetried) {
    StartPlaying(R"("NowPassLevel": 10, "MaxPassLevel": 9)");
    EXPECT_EQ(TextOf("PassUIController.bossPassCountText"), "Level 10");
    EnemyData& boss = *Enemies().bossList.at(0);
    EXPECT_EQ(TextOf("PassUIController.bossArmorText"), ToText(boss.Armor));
    // Sets the health directly to a quarter, and two frames later the slider must have followed it
    // to 0.25.
    boss.health = boss.maxHealth / 4;
    Frames(2);
    EXPECT_NEAR(Find<Slider>("PassUIController.bossHPSlider").Value(), 0.25, 0.01);

    // Leaving a boss is not a defeat: no result appears, and the player goes back from level 10 to
    // level 9.
    Tap("PassUIController.quitBossPassBtn");
    EXPECT_FALSE(Shown("GameManager.passFinishPanel"));
    EXPECT_FALSE(Shown("PassUIController.bossUINode"));
    EXPECT_EQ(TextOf("PassUIController.normalPassCountText"), "Level 9");

    // Also from under the result of the level before, whose countdown must not start the boss over.
    EndLevel(true);
    Tap("PassUIController.reloadBossPassBtn");
    // Keeps the boss that the retry created. If the old countdown restarted the level during the
    // next 4 s, the list would hold a different object and the comparison below would fail.
    const auto retried = Enemies().bossList.at(0);
    Wait(4);
    EXPECT_EQ(User().NowPassLevel, 10);
    EXPECT_THAT(Enemies().bossList, ElementsAre(retried));
    EXPECT_FALSE(Shown("PassUIController.reloadBossPassBtn"));
}

TEST_F(HudTest, MpReturnsEveryFiveSecondsUpToItsMaximum) {
    StartPlaying(R"("NowPassLevel": 91, "MaxPassLevel": 90)");
    const int gain = Truncate<int>(UserDataGet::GetExerciseValue(ExerciseEnum::MPRecoverValue));
    User().MP = 10;
    Wait(4);
    // Nothing is returned at 4 s, and one whole gain arrives by 5.1 s, so MP comes in steps and
    // not gradually.
    EXPECT_EQ(User().MP, 10);
    Wait(1.1f);
    EXPECT_EQ(TextOf("DownNodeUIController.powerText"), fmt::format("{} / 50", 10 + gain));

    User().MP = 49;
    // Covers two more periods from 49, where any gain above 1 would pass the maximum. MP must stop
    // at 50, and the timer must rest at zero instead of counting on.
    Wait(12);
    EXPECT_EQ(User().MP, 50);
    EXPECT_EQ(User().PowerRecoverTimer, 0);
}

TEST_F(HudTest, ASkillCostsMpRunsAndCoolsDown) {
    StartPlaying(R"("NowPassLevel": 91, "MaxPassLevel": 90)");
    const char* fury = "DownNodeUIController.skillOfBtnList[1]";
    const std::string button = std::string(fury) + ".button";
    // The second skill's button is hidden until the first skill reaches level 3, which the next
    // loop brings about.
    EXPECT_FALSE(Shown(fury));
    while (User().PlayerSkillList[0]->level < 3) User().AddSkillLevel(*User().PlayerSkillList[0]);
    ASSERT_TRUE(Shown(fury));

    const PlayerSkillData& skill = *User().PlayerSkillList[1];
    // One MP is too little, so the tap must show a tip and leave the skill's duration at zero.
    User().MP = 1;
    Tap(button);
    EXPECT_EQ(TextOf("TipsUI"), Translate("TipMess_NeedsMP"));
    EXPECT_EQ(skill.duration, 0);

    User().MP = 50;
    Tap(button);
    EXPECT_EQ(User().MP, 50 - Truncate<int>(skill.needsMP));
    Wait(skill.maxDuration / 2);
    EXPECT_NEAR(Find<PlayerSkillOfButtonUI>(fury).durationMask->fillAmount, 0.5, 0.02);
    // Adds the other half of the duration and half of the cooldown. With 4 s and 10 s, for
    // instance, 2 s have passed and 7 s follow, which is 5 s into the cooldown; it therefore
    // starts when the effect ends.
    Wait((skill.maxDuration + skill.maxCD) / 2);
    EXPECT_NEAR(Find<PlayerSkillOfButtonUI>(fury).cdMask->fillAmount, 0.5, 0.02);
    EXPECT_EQ(TapObstacle(button), "is disabled");
    // The small extra carries the test past the end of the cooldown, when the button must take
    // taps again.
    Wait(skill.maxCD / 2 + 0.2f);
    EXPECT_EQ(TapObstacle(button), "");
}

}  // namespace
}  // namespace ember
