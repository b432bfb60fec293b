/*
 * Leads the tutorial through its lessons in order, then tries random taps, a defeat, a restart and
 * a change of window shape. Follow checks one step and taps it, so calling it along the lessons
 * table plays the tutorial to its end, which ExpectGraduate then verifies. After that the TryTap
 * helpers play on like a person would, taking whatever action is possible. The last cases cover
 * the finished tutorial and the finger that points out a feature.
 */
#include <random>

#include "engine/graphics/view/view.h"
#include "engine/input/hit_test.h"
#include "engine/language/language.h"
#include "ui/guide/bottom_ui_controller.h"
#include "ui/tutorial/course_manager.h"
#include "ui/tutorial/teach_ui.h"
#include "ui_test.h"

namespace ember {
namespace {

// One tutorial step: the translation key of the tip it shows, and the path of the control that its
// spotlight must lie on.
struct Lesson {
    const char* term;
    const char* target;
};

// The order is the tutorial's own, and steps such as closing the weapon panel occur more than
// once. Cases use positions in this table, for example the first five entries up to the attack, so
// inserting a lesson shifts them.
constexpr Lesson lessons[] = {
    {"Tutorial_OpenWeaponPanel", "PanelBtnController.weaponBtn"},
    {"Tutorial_ExportWeapon", "SwordUI[0].forgeBtn"},
    {"Tutorial_CheckWeapon", "EvolveCompletePanel.closeBtn"},
    {"Tutorial_CloseWeaponPanel", "WeaponPanel.closeBtn"},
    {"Tutorial_StartPass", "DownNodeUIController.attackBtn"},
    {"Tutorial_PassFinish", "BottomUIController.taskBtn"},
    {"Tutorial_OpenOrePanel", "PanelBtnController.oreBtn"},
    {"Tutorial_GetCopper", "OreOfMapUI[0].button"},
    {"Tutorial_GetIron", "OreOfMapUI[1].button"},
    {"Tutorial_CloseOrePanel", "OrePanel.closeBtn"},
    {"Tutorial_GetBonus", "BottomUIController.taskBtn"},
    {"Tutorial_OpenWeaponPanel", "PanelBtnController.weaponBtn"},
    {"Tutorial_AddWeaponVacancy", "SwordAddUI.addSwordBtn"},
    {"Tutorial_ExportWeapon_2", "SwordUI[1].forgeBtn"},
    {"Tutorial_CheckWeapon", "EvolveCompletePanel.closeBtn"},
    {"ForgeWeapon", "SwordUI[1].forgeBtn"},
    {"Tutorial_CloseWeaponPanel", "WeaponPanel.closeBtn"},
    {"Tutorial_GetBonus", "BottomUIController.taskBtn"},
    {"Tutorial_GetAutoAttack", "BottomUIController.autoAttackBtn"},
    {"Tutorial_EnableAutoAttack", "GameManager.autoAttackPanel.yesBtn"},
};

class TutorialTest : public UITest {
protected:
    // Needs the tutorial to be at this lesson already or to reach it within the time limit. A
    // failed ASSERT leaves just this method, so a caller that must stop has to check for it.
    void Follow(const Lesson& lesson) {
        SCOPED_TRACE(lesson.term);
        Until("TeachUI.btn", 60);
        PlayUntil([&] { return !Shown("LoadingPanel"); });
        // The panel may appear before the spotlight has settled, so its position is read after a
        // short pause.
        Wait(0.6f);
        EXPECT_EQ(TextOf("TeachUI.tips"), Translate(lesson.term));
        ASSERT_TRUE(Shown(lesson.target));
        const Rect target = Find<Node>(lesson.target).WorldRect();
        EXPECT_TRUE(target.Contains(Find<Node>("TeachUI.lookAt").WorldPosition()));
        // The tip must not lie over the middle of the control it explains.
        EXPECT_FALSE(Find<Node>("TeachUI.TipsNode").WorldRect().Contains(target.Center()));
        // Controls outside the spotlight have to be blocked during a lesson; the settings button
        // stands for them.
        EXPECT_NE(TapObstacle("TopBarController.setBtn"), "");
        if (std::string_view(lesson.target).ends_with("taskBtn")) {
            EXPECT_TRUE(Shown("BottomUIController.isTaskCompleteNode"));
        }
        // The tap goes to the tutorial's own button and not to the target, so the next lesson can
        // come only if the tutorial passes it on.
        Tap("TeachUI.btn");
    }

    void ExpectGraduate() {
        EXPECT_TRUE(User().isTeachCom);
        ASSERT_EQ(User().PlayerSwordList.size(), 2U);
        for (const auto& sword : User().PlayerSwordList) EXPECT_EQ(sword->weaponLevel, 1);
        EXPECT_EQ(User().IAPData.TaskCounter, 3);
        EXPECT_EQ(User().TeachTaskIndex, 0);
        EXPECT_GT(User().AutoAttackDuration, 100);
        EXPECT_TRUE(User().IAPData.IsCanShowStartBonus_1);
    }

    // Unlike Tap alone, this treats a hidden or blocked control as a normal outcome and returns
    // false. The pause after a successful tap gives panels time to open or close before the next
    // attempt.
    bool TryTap(const std::string& target) {
        if (!Shown(target) || !TapObstacle(target).empty()) return false;
        Tap(target);
        Wait(0.4f);
        return true;
    }

    /// Running short may open the store.
    void ClosePanels() {
        for (const char* panel : {"EvolveCompletePanel", "IAP_Panel", "WeaponPanel", "OrePanel"}) {
            TryTap(fmt::format("{}.closeBtn", panel));
        }
    }

    void Mine() {
        if (!TryTap("PanelBtnController.oreBtn")) return;
        TryTap("OreOfMapUI[0].button");
        TryTap("OreOfMapUI[1].button");
        ClosePanels();
    }

    void Forge() {
        if (!TryTap("PanelBtnController.weaponBtn")) return;
        for (const char* button : {"SwordUI[0].forgeBtn", "SwordUI[1].forgeBtn", "SwordUI[2].forgeBtn"}) {
            // A forging that opens the completion panel gets two more seconds, since that panel
            // stands in the way of the next sword's button.
            if (TryTap(button) && Shown("EvolveCompletePanel")) Wait(2);
        }
        if (User().PlayerSwordList.size() < 3) TryTap("SwordAddUI.addSwordBtn");
        ClosePanels();
    }

    void Fight() {
        // A lost boss leaves a retry button; without this tap the fights would go on at the level
        // before it.
        TryTap("PassUIController.reloadBossPassBtn");
        for (int tap = 0; tap < 30; ++tap) {
            TryTap("PassFinishPanel.yesBtn");
            TryTap("DownNodeUIController.attackBtn");
        }
        if (Shown("BottomUIController.isTaskCompleteNode")) TryTap("BottomUIController.taskBtn");
    }
};

TEST_F(TutorialTest, LeadsANewcomerFromAnEmptyFolderToLevelTen) {
    Start({});
    for (const Lesson& lesson : lessons) ASSERT_NO_FATAL_FAILURE(Follow(lesson));
    Until("GameManager.iap_SubscribePanel");
    ExpectGraduate();
    EXPECT_FALSE(Shown("TeachUI"));
    EXPECT_TRUE(Shown("LeftUIController.IAP_SubscribeBtn"));
    Tap("GameManager.iap_SubscribePanel.canNull_CloseBtn");

    // The limit of 60 rounds makes a player who cannot progress fail the level check below instead
    // of looping forever.
    for (int round = 0; round < 60 && User().NowPassLevel < 10; ++round) {
        Wait(0.5f);
        ClosePanels();
        Fight();
        Mine();
        Forge();
    }
    EXPECT_GE(User().NowPassLevel, 10);

    Restart();
    Until("GameUI");
    Wait(3);
    EXPECT_FALSE(Shown("TeachUI"));
    EXPECT_GE(User().MaxPassLevel, 9);
}

TEST_F(TutorialTest, SurvivesRandomTapsAtAnySpeed) {
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Start({.seed = seed, .scene = "Game"});
        std::mt19937 chance(seed);
        for (int tap = 0; tap < 20000 && !User().isTeachCom; ++tap) {
            const Vec2 spotlight = ScreenCenter(Find<Node>("GameManager.TeachPanel.btn"));
            const Vec2 anywhere(chance() % 1920, chance() % 1080);
            // Half of the taps go to the spotlight and half anywhere. ScreenCenter and Tap count y
            // from opposite edges, so it is mirrored: 200 on a canvas 1080 high becomes 880.
            Tap(chance() % 2 ? Vec2(spotlight.x, canvasSize.y - spotlight.y) : anywhere);
            // The seed also sets the pace: seed 1 gives a remainder of 0 and so no extra frames,
            // seed 2 gives 0 to 3, and seed 3 gives 0 to 8.
            Frames(static_cast<int>(chance() % (seed * seed)));
        }
        ExpectGraduate();
    }
}

TEST_F(TutorialTest, GoesOnAfterALostLevelAndStartsOverAfterARestart) {
    Start({.scene = "Game"});
    for (const Lesson& lesson : std::span(lessons).first(5)) Follow(lesson);
    EndLevel(false);
    // The lesson after the first fight must come even though the level was lost.
    Follow(lessons[5]);

    Restart();
    Follow(lessons[0]);
    // The sword had been forged in the second lesson. Level 0 after the restart shows that an
    // unfinished tutorial starts from a fresh state and not from the step reached.
    EXPECT_EQ(User().PlayerSwordList.at(0)->weaponLevel, 0);
}

TEST_F(TutorialTest, TheSpotlightFollowsItsTargetWhenTheWindowChangesShape) {
    Start({.size = {3200, 1080}, .scene = "Game"});
    Until("TeachUI.btn");
    // The shape changes while the spotlight is already shown, so Follow will find it off its
    // target unless it is placed again.
    App<View>().SetPixelSize(canvasSize);
    Follow(lessons[0]);
}

TEST_F(TutorialTest, ShowsNothingOnceItIsDone) {
    StartPlaying();
    Manager().TeachPanel->ShowUI();
    Wait(1);
    // The panel refuses to open, logs this message once, and leaves the settings button free to be
    // tapped.
    EXPECT_EQ(Logged("已完成新手教程但依然打开UI"), 1);
    EXPECT_FALSE(Shown("TeachUI.TipsNode"));
    EXPECT_EQ(TapObstacle("TopBarController.setBtn"), "");
}

TEST_F(TutorialTest, AFingerPassesItsTapOnAndMayLeadToATab) {
    StartPlaying(R"("NowPassLevel": 211, "MaxPassLevel": 210)");
    CourseManager& course = *GameSet::instance().CourseManager;

    // Asking twice for the same tip must give one finger, so no second one may appear.
    course.Tip(TipEnum::Exercise);
    course.Tip(TipEnum::Exercise);
    EXPECT_FALSE(Shown("TipFingerUI[1]"));
    Tap("TipFingerUI");
    EXPECT_FALSE(course.IsExerciseTiping);
    Tap("ExercisePanel.closeBtn");
    EXPECT_FALSE(Shown("TipFingerUI"));

    course.Tip(TipEnum::Venture_Boss);
    // The first tap opens the venture panel, where the finger moves on to the boss tab; the second
    // opens that tab, and the finger goes.
    Tap("TipFingerUI");
    Tap("TipFingerUI");
    EXPECT_TRUE(Shown("VenturePanel.panel_3"));
    EXPECT_FALSE(Shown("TipFingerUI"));
}

}  // namespace
}  // namespace ember
