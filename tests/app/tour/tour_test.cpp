// Visits every screen in every language. docs/playtest.md tells how to have it take pictures on the way.

#include <cstdlib>
#include <set>

#include "app/tour/blemishes.h"
#include "battle/levels/enemies_controller.h"
#include "engine/graphics/view/view.h"
#include "engine/language/language.h"
#include "screens/feature_test.h"
#include "support/full_disk.h"

namespace ember {
namespace {

/// The canvas's own shape, and the narrowest and the widest window that the game is made for.
constexpr Vec2 windowSizes[] = {{1920, 1080}, {1024, 768}, {2400, 1080}};

// Every TEST_P below runs once for each entry of languageCodes, with the code as its parameter. A
// test calls Begin first, then moves from screen to screen with Open, Visit and Close, which leave
// all checking to Look. GoogleTest builds a new fixture for each run, so nothing in the private
// fields carries over to another language.
class TourTest : public FeatureTest, public testing::WithParamInterface<std::string_view> {
protected:
    // Runs after each tour in each language, so a term that was logged as lacking fails the tour
    // even if every screen passed its own checks.
    void TearDown() override { EXPECT_EQ(Logged("there is no term"), 0); }

    // Has to come before the first Look, which puts the tour's name into its picture names. The
    // language set here replaces one given in the options.
    void Begin(std::string name, Options options) {
        tour = std::move(name);
        options.language = GetParam();
        if (const char* size = std::getenv("TOUR_SIZE")) {
            // With TOUR_SIZE at "1024x768" the parts are "1024" and "768", so the game starts at
            // {1024, 768}. This changes only the size the tour is played and pictured at; Look
            // still goes through all of windowSizes.
            const auto sides = Split(size, 'x');
            options.size = {ParseNumber<float>(sides.front()).value(), ParseNumber<float>(sides.back()).value()};
        }
        Start(std::move(options));
    }

    /// Lets the screen come to rest, and checks it in each window. A blemish is reported where it is first seen.
    void Look(std::string_view screen, float seconds = 0.6f) {
        Wait(seconds);
        if (const char* folder = std::getenv("TOUR_SHOTS")) {
            // The count goes up before it is printed, so a tour's first picture is 01. It also
            // keeps apart screens that share a name, such as "rolled", which VisitTheLongGame
            // reaches twice.
            Shot(fmt::format("{}/{}-{}-{:02}-{}.png", folder, GetParam(), tour, ++shotCount, screen));
        }
        const Vec2 ownSize = App<View>().PixelSize();
        for (const Vec2 size : windowSizes) {
            App<View>().SetPixelSize(size);
            // Without a frame between the new size and the search, the screen would not have been
            // updated at that size yet.
            Frames(1);
            for (const std::string& blemish : FindBlemishes()) Report(screen, blemish);
        }
        // Puts back the size the tour is played at; otherwise the taps that follow would go on in
        // the last window of the list.
        App<View>().SetPixelSize(ownSize);
    }

    /// Looks at the field, then watches it a while as the enemies walk into and past each other, following each label
    /// from frame to frame.
    void WatchTheField(std::string_view screen, float seconds) {
        Look(screen, 2);
        LabelWatch watch;
        const int frames = Truncate<int>(seconds * Time::framesPerSecond);
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1);
            // Runs on every frame, before the skip below, because a jump shows only between one
            // frame and the next. The field's blemishes are searched on every sixth frame only:
            // 360 frames give 360 sightings and 60 searches.
            watch.See();
            if (frame % 6 != 0) continue;
            for (const std::string& blemish : FindFieldBlemishes()) Report(screen, blemish);
        }
        for (const std::string& fault : watch.Faults()) Report(screen, fault);
        // The rate is recorded in the test's results and fails nothing. Nine jumps in 6 seconds
        // are written as "1.5", under a key that starts with the screen's name, so each watched
        // field needs a name of its own.
        RecordProperty(fmt::format("{}_label_jumps_a_second", screen), fmt::format("{:.1f}", watch.Jumps() / seconds));
    }

    void Report(std::string_view screen, const std::string& blemish) {
        // The text alone decides what counts as a repeat, not the screen or the window. A blemish
        // seen at 1920x1080 is not reported again at 1024x768, nor on a later screen that words it
        // the same way.
        if (!reported.insert(blemish).second) return;
        // Look still has the window under test set when it calls this, so the message names the
        // size at which the blemish showed. ADD_FAILURE does not end the test, and the tour goes
        // on to its other screens.
        const Vec2 size = App<View>().PixelSize();
        ADD_FAILURE() << fmt::format("{} at {}x{}: {}", screen, size.x, size.y, blemish);
    }

    void Open(std::string_view button, std::string_view screen) {
        Tap(button);
        Look(screen);
    }
    // The name becomes part of a path: "iapPanel" taps GameManager.iapPanel.closeBtn.
    void Close(std::string_view panel) { Tap(fmt::format("GameManager.{}.closeBtn", panel)); }
    // Here the panel's name is both the label for Look and the path for Close, so it must be
    // spelled as GameManager has it. Open alone takes any label, such as "tower".
    void Visit(std::string_view button, std::string_view panel) {
        Open(button, panel);
        Close(panel);
    }

    void VisitWhatEveryPlayerHas() {
        Visit("BottomUIController.speedUpBtn", "speedUpPanel");
        Visit("BottomUIController.moneyUpBtn", "moneyUpPanel");
        Visit("RightUIController.OnlineTimeBonusBtn_1", "onlineTimeBonusPanel_1");
        Visit("RightUIController.OnlineTimeBonusBtn_2", "onlineTimeBonusPanel_2");
        Visit("RightUIController.signInBonusBtn", "signInBonusPanel");
        Visit("LeftUIController.IAP_StoreBtn", "iapPanel");
        Visit("PanelBtnController.weaponBtn", "weaponPanel");
        Visit("PanelBtnController.oreBtn", "orePanel");
        Open("RightUIController.CodexBtn", "codexPanel");
        // Levels count from 1 and the list from 0: with UnlockedWeaponLevel at 13 this taps entry
        // 12. The level must be at least 1. The panel it brings is closed before the codex it was
        // opened from.
        Visit(fmt::format("CodexPanel.swordUIList[{}].btn", User().UnlockedWeaponLevel - 1), "weaponMessPanel");
        Close("codexPanel");
    }

    void VisitTheLongGame() {
        Visit("PanelBtnController.exerciseBtn", "exerclePanel");
        Visit("PanelBtnController.skillBtn", "skillPanel");
        // The three labels are tabs of one panel, hence the single Close after the last of them.
        Open("PanelBtnController.ventureBtn", "tower");
        Open("VenturePanel.panel_2_Toggle", "challenges");
        Open("VenturePanel.panel_3_Toggle", "dailyBoss");
        Close("venturePanel");

        Tap("PanelBtnController.weaponBtn");
        Reroll("SwordUI.addAffixBtn", "getSwordAffixPanel");
        Look("swords");
        Tap("WeaponPanel.panel_2_Toggle");
        Reroll("WeaponPanel.getNewAffixBtn", "getLMAffixPanel");
        Look("affinities");
        VisitOutfits();
        Close("weaponPanel");
    }

    // Rolls once and accepts with yesBtn, then rolls again and looks at that second result. The
    // panel is closed without another yesBtn.
    void Reroll(std::string_view button, std::string_view panel) {
        const auto part = [&](std::string_view name) { return fmt::format("GameManager.{}.{}", panel, name); };
        Open(button, panel);
        Tap(part("getAffixBtn"));
        Tap(part("yesBtn"));
        Open(part("getAffixBtn"), "rolled");
        Close(panel);
    }

    // The order matters: the tab is looked at while it is empty, then an outfit is obtained, and
    // only then can entry 0 of the outfit lists be tapped. The three panels that obtaining it
    // brings are closed one after another, getOutfitPanel last.
    void VisitOutfits() {
        Open("WeaponPanel.panel_3_Toggle", "noOutfits");
        Open("WeaponPanel.panel_3_GetOutfitBtn", "getOutfitPanel");
        Tap("GetOutfitPanel.creat_5_Btn");
        Look("rewardOutfitPanel", 2);
        Close("rewardOutfitPanel");
        Look("iap_OutfitPanel");
        Close("iap_OutfitPanel");
        Close("getOutfitPanel");

        Open("WeaponPanel.panel_3_OutfitUIList[0].Btn", "outfitMessPanel");
        Open("OutfitMessPanel.yesBtn", "outfits");
        Tap("WeaponPanel.panel_3_SalvageOutfitBtn");
        Visit("SalvageOutfitPanel.outfitUIList[0].toggle", "salvageOutfitPanel");
    }

    /// Everything is at its highest level but for one step, so that prices are still shown.
    static void Ennoble(UserData& user) {
        for (const auto& ore : user.PlayerOreList) ore->count = 99'999;
        for (const auto& element : user.PlayerLMList) {
            element->level = 20;
            element->Apply();  // As a level bought on the affinity tab does, which sets the element's value.
            user.AddLS(element->lmEnum, 999'999);
        }
        // Levels are raised through the user's own methods, one call at a time, and stop one
        // short: a maxLevel of 10 leaves level 9. The loop ends only because each call raises the
        // level.
        for (const auto& exercise : user.PlayerExerciseList) {
            while (exercise->level < exercise->maxLevel - 1) user.AddExerciseLevel(exercise->exerciseEnum);
        }
        for (const auto& skill : user.PlayerSkillList) {
            while (skill->level < skill->maxLevel - 1) user.AddSkillLevel(*skill);
        }
        // The first exercise and the first skill take the last step too, so their lists show a
        // finished entry beside those that still have a price.
        user.AddExerciseLevel(user.PlayerExerciseList.front()->exerciseEnum);
        user.AddSkillLevel(*user.PlayerSkillList.front());
        // As the skill rows do after a level, so that the battle's buttons show the new costs.
        _EventCenter::Broadcast(EventCode::OnUpdateSkill);
        for (const auto& challenge : user.VentureData.venture_2_List) {
            challenge->passCount = challenge->ventureMaxPass = 365;
        }
        user.VentureData.ventureMaxPassCount_1 = 1234;
        user.VentureData.venture_3_MaxPassCount = 123;
        user.TimeBonusData.OnlineTimeBonusCounter_1 = SaveTimeBonusData::mostOnlineMinutes;
        user.TimeBonusData.OnlineTimeBonusCounter_2 = 8 * 3600;
    }

private:
    std::string tour;
    int shotCount = 0;
    // Texts already reported in this run, whichever screen or window they came from.
    std::set<std::string> reported;
};

TEST_P(TourTest, ANewcomer) {
    Begin("new", {});
    Look("boot", 0.3f);
    Until("LoadingPanel");
    Look("loading");
    AwaitBattle();
    // Stops when isTeachCom is set, or when neither condition comes true within the limit of 60.
    // The second test of isTeachCom is needed because PlayUntil also returns true once the
    // tutorial is over, when there may be no button left to tap.
    while (PlayUntil([&] { return Shown("TeachUI.btn") || User().isTeachCom; }, 60) && !User().isTeachCom) {
        Look("tutorial", 1.5f);
        Tap("TeachUI.btn");
        Wait(0.2f);
        if (Shown("EvolveCompletePanel.firstNode")) Look("hammering", 0.3f);
    }
    Until("GameManager.iap_SubscribePanel");
    Look("iap_SubscribePanel");
    Close("iap_SubscribePanel");
    Open("PanelBtnController.LockBtn_Skill", "lockedFeature");
    VisitWhatEveryPlayerHas();
}

TEST_P(TourTest, ALearnerWithLockedTabs) {
    Begin("learner", {.state = R"({"isTeachCom": true, "NowPassLevel": 61, "MaxPassLevel": 60, "Money": 6000})"});
    AwaitBattle();
    Open("PanelBtnController.ventureBtn", "lockedTabs");
    Open("VenturePanel.LockBtn_3", "lockedTabTip");
    Close("venturePanel");
}

TEST_P(TourTest, AnAdept) {
    Begin(
        "adept",
        {.state =
             R"({"isTeachCom": true, "NowPassLevel": 211, "MaxPassLevel": 210, "Money": 6000, "IAPData": {"IsCanShowStartBonus_1": true, "IsStartBonus_1_Tiped": true},
       
        "Jade": 1240, "Souls": 8600, "RaffleTicket": 7, "UnlockedWeaponLevel": 13, "PlayerSwordList": [
            {"swordIndex": 1, "weaponLevel": 13, "forgeLevel": 4}, {"swordIndex": 2, "weaponLevel": 12, "forgeLevel": 9},
            {"swordIndex": 3, "weaponLevel": 2, "forgeLevel": 2}]})"});
    AwaitBattle();
    Open("DownNodeUIController.attackBtn", "battle");
    Visit("TopBarController.setBtn", "settingUI");
    Visit("TopBarController.getJadeBtn", "getJadePanel");
    Visit("TopBarController.getSoulsBtn", "getSoulsPanel");
    Visit("BottomUIController.autoAttackBtn", "autoAttackPanel");
    // Emptied first, so that mpUpPanel is looked at with no MP left.
    User().MP = 0;
    Visit("BottomUIController.powerUpBtn", "mpUpPanel");
    VisitTheLongGame();

    Tap("PanelBtnController.oreBtn");
    Open("OreOfMapUI[2].button", "mining");
    Visit("OrePanel.getPickAxeBtn", "getPickAxePanel");
    Open("OrePanel.oreChestBtn_2", "oreChestPanel");
    Tap("OreChestPanel.yesBtn");
    Until("SandboxAd");
    Look("video");
    // The video is looked at while it runs and again once its mark is up; only then is it closed.
    Until("SandboxAd.doneMark");
    Look("videoDone");
    Tap("SandboxAd.closeBtn");
    Close("orePanel");

    Tap("RightUIController.signInBonusBtn");
    Open("SignInBonusPanel.yesBtn", "rewardGroupPanel");
    CollectRewards();
    Look("signedIn");
    Close("signInBonusPanel");

    Open("LeftUIController.IAP_StoreBtn", "storeOffers");
    Open("IAP_Node_Key.yesBtn_3", "purchaseSheet");
    Open("SandboxStore.cancelBtn", "purchaseCancelled");
    Tap("IAP_Node_Subscribe.GoBuyBtn");
    Tap("SandboxStore.buyBtn");
    Until("RewardGroupPanel");
    Look("purchased");
    CollectRewards();
    // This purchase brings an outfit's panel besides the collected rewards, and it has to go
    // before the store can be looked at.
    Close("rewardOutfitPanel");
    Look("subscribed");
    ComeBackAfterDays(1);
    Look("subscriber");
}

TEST_P(TourTest, AVeteranWithHugeNumbers) {
    // Money here is above the largest signed 64-bit number, about 9.22e18, and below the largest
    // unsigned one, about 1.84e19, so it can be held only as an unsigned value.
    Begin("veteran", {.state = R"({"isTeachCom": true, "NowPassLevel": 9999, "MaxPassLevel": 9998,
        "Money": 9999000000000000000, "Jade": 99990000, "Souls": 999900000000, "RaffleTicket": 99999, "RemoveAD": 999,
        "MoneyUpLevel": 10, "SpeedUpLevel": 9, "TeachTaskIndex": 999})"});
    AwaitBattle();
    Option("ChangeSwordNum", "19");
    Option("ChangeSwordLevel", "40");
    Ennoble(User());
    for (size_t i = 0; i < User().PlayerSkillList.size(); ++i) {
        // Ennoble has just raised the skills, so a button that kept its earlier cost differs from
        // needsMP here.
        EXPECT_EQ(TextOf(fmt::format("DownNodeUIController.skillOfBtnList[{}].needsPowerText", i)),
                  ToText(User().PlayerSkillList[i]->needsMP));
    }
    // Swords in flight, so that damage numbers rise through the crowd's labels.
    Tap("DownNodeUIController.attackBtn");
    WatchTheField("crowd", 6);
    VisitWhatEveryPlayerHas();
    VisitTheLongGame();

    EndLevel(true);
    Look("won");
    Until("PassUIController.bossUINode");
    WatchTheField("bossLevel", 4);
    Tap("DownNodeUIController.skillOfBtnList[2].button");
    Tap("DownNodeUIController.attackBtn");
    WatchTheField("boss", 3);
    EndLevel(false);
    Look("lost");
    Until("PassUIController.reloadBossPassBtn");
    Look("retreated", 3);
}

TEST_P(TourTest, ScreensThatNoButtonLeadsTo) {
    Begin("aside", {.state = R"({"isTeachCom": true})"});
    // These nodes belong to InitUI and are shown before AwaitBattle. Look waits zero seconds, so
    // only its one frame per window passes, and each notice is hidden again before the next.
    for (const char* name : {"ErrorNode", "DownLoadNode"}) {
        Node& notice = Find<Node>(fmt::format("InitUI.{}", name));
        notice.SetActive(true);
        Look(name, 0);
        notice.SetActive(false);
    }
    AwaitBattle();
    for (const char* name : {"mainPageUI", "feedbackPanel", "entryBonusPanel", "iapPurchaseMaskPanel"}) {
        UI& panel = Find<UI>(fmt::format("@Game.{}", name));
        panel.ShowUI();
        Look(name);
        panel.HideUI();
    }
    // The first save that fails brings its dialog, and the mark that stays over every panel until a save succeeds. A
    // picture is taken once the disk takes writes again, before the next save.
    const auto lookWhileSavesFail = [&](std::string_view button, std::string_view screen) {
        {
            // The disk is full only until this inner block ends, so the wait has to stay inside it
            // for a save to be tried and fail.
            const FullDisk fullDisk;
            if (!button.empty()) Tap(button);
            Wait(1.5f);
        }
        Look(screen, 0);
    };
    lookWhileSavesFail("", "Save_WriteFailed");
    Tap("MessagePanel.okBtn");
    lookWhileSavesFail("LeftUIController.IAP_StoreBtn", "unsavedStore");
    Close("iapPanel");
    lookWhileSavesFail("PanelBtnController.weaponBtn", "unsavedWeapons");
    Close("weaponPanel");
    Manager().messagePanel->ShowUI(Translate("Save_StartedAnew"));
    Look("Save_StartedAnew");
    Tap("MessagePanel.okBtn");
    ShowTip("TipMess_BackpackFull");
    Look("TipMess_BackpackFull");
}

std::string NameOf(const testing::TestParamInfo<std::string_view>& language) {
    std::string name(language.param);
    // GoogleTest does not allow hyphens in a test's name, so a code like "pt-BR" becomes "ptBR".
    // Codes that differ only in hyphens would clash.
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(In, TourTest, testing::ValuesIn(languageCodes), NameOf);

}  // namespace
}  // namespace ember
