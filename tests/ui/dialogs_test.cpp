/*
 * Plays through the game's dialogs in simulated time and checks what the screen shows, what the
 * save holds and whether a tap gets through. A case starts the game, lets time pass with Wait or
 * Frames, acts with Tap and then reads nodes by path, such as "GetAwardPanel.yesBtn". The waits
 * are part of the checks, since most cases catch a dialog halfway through closing, counting down
 * or holding. Saves fail for as long as a FullDisk object lives, so the braces around one decide
 * when saving works again. Two helpers turn the node tree and a text's layout into lists that a
 * failed check can print.
 */
#include "battle/levels/enemies_controller.h"
#include "driver/target.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node_search.h"
#include "engine/storage/save_store.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "support/full_disk.h"
#include "ui/dialogs/get_award_panel.h"
#include "ui/dialogs/reward_group_panel.h"
#include "ui/hud/save_mark.h"
#include "ui/parts/language_images.h"
#include "ui_test.h"

namespace ember {
namespace {

using DialogsTest = UITest;

// The callbacks add different amounts, so the sum tells them apart: the first yes adds 1, the
// second 10, and 11 means that each ran exactly once. A double run of the first would give 12, and
// a lost second would leave 1.
TEST_F(DialogsTest, ADoubleTapRunsYesOnceAndShowingCancelsAClose) {
    StartPlaying();
    UI& offer = *Manager().getJadePanel;
    int accepted = 0;
    offer.ShowUI([&] { ++accepted; }, nullptr);
    Wait(0.5f);
    Tap("GetAwardPanel.yesBtn");
    // TapObstacle gives an empty string when a tap would reach the control, and otherwise says
    // what prevents it. Any text here means that a second tap cannot reach yes.
    EXPECT_NE(TapObstacle("GetAwardPanel.yesBtn"), "");

    // No time passes between the tap and this call, so the close that the tap began is still
    // running. If showing did not cancel it, the panel would vanish during the next second and the
    // tap after that would find no button.
    offer.ShowUI([&] { accepted += 10; }, nullptr);
    Wait(1);
    Tap("GetAwardPanel.yesBtn");
    Wait(1);
    EXPECT_EQ(accepted, 11);
    EXPECT_FALSE(Shown("GetAwardPanel"));
}

// The second CloseMe lands in the middle of the first close. The opacity must be the same just
// before and just after it, and the panel must be gone 0.1 + 0.12 = 0.22 s after the first call; a
// close begun anew would have had 0.12 s by then.
TEST_F(DialogsTest, ASecondCloseNeitherFlashesNorDelaysTheFirst) {
    StartPlaying();
    UI& offer = *Manager().getJadePanel;
    offer.ShowUI([] {}, nullptr);
    Wait(0.5f);
    offer.CloseMe();
    Wait(0.1f);
    const float alpha = offer.bg->Alpha();
    offer.CloseMe();
    EXPECT_EQ(offer.bg->Alpha(), alpha);
    Wait(0.12f);
    EXPECT_FALSE(Shown("GetAwardPanel"));
}

// The same tap opens the panel in both languages, so the button's presence can depend on nothing
// but the language.
TEST_F(DialogsTest, TheTrialButtonAppearsOnlyForItsOwnWording) {
    for (const auto& [language, isShown] : {std::pair{"zh-Hans", true}, {"zh-Hant", false}}) {
        Start({.language = language, .scene = "Game"});
        Frames(1);
        Input::Click(Find<Node>("BottomUIController.autoAttackBtn"));
        Wait(0.4f);
        EXPECT_EQ(Shown("GetAwardPanel.canNull_VideoBtn"), isShown) << language;
    }
}

// Three different sprites make the result name the field it came from: money is the English one,
// jade the Chinese, key the Japanese. In Japanese the I2_Sprite picks its own key, while the
// LangIma, given just two pictures here, falls back to jade, as it does in Korean.
TEST_F(DialogsTest, PicturesFollowTheLanguage) {
    struct Case {
        const char *language, *ofFive, *ofTwo;
    };
    for (const Case& c :
         {Case{"en", "icons/money", "icons/money"}, {"ja", "icons/key", "icons/jade"}, {"ko", "", "icons/jade"}}) {
        SCOPED_TRACE(c.language);
        Start({.language = c.language, .scene = "Game"});
        Image& ofFive = Manager().TopUINode->AddChild("ofFive").Add<Image>();
        I2_Sprite& five = ofFive.GetNode().Add<I2_Sprite>();
        Image& ofTwo = Manager().TopUINode->AddChild("ofTwo").Add<Image>();
        LangIma& two = ofTwo.GetNode().Add<LangIma>();
        five.EN = two.ENIma = Sprite::Find("icons/money");
        five.CN = two.CNIma = Sprite::Find("icons/jade");
        five.JAP = Sprite::Find("icons/key");
        // The sprites are assigned after the components were added, so a frame has to pass before
        // the images can be read.
        Frames(1);
        EXPECT_EQ(ofFive.sprite, Sprite::Find(c.ofFive));
        EXPECT_EQ(ofTwo.sprite, Sprite::Find(c.ofTwo));
    }
}

TEST_F(DialogsTest, TheRewardListPaysAllFiveKindsOnce) {
    StartPlaying();
    const uint64_t money = User().Money;
    // The four numbers are money, jade, souls and raffle tickets, as the checks below show; the ad
    // removals come as a fifth entry, which is why the list is read at index 4.
    RewardGroup group(100, 120, 50, 2);
    group.rewardList.emplace_back(MatterAwardData::RewardEnum::NoAD, 3);
    ShowRewards(group);
    Wait(1);
    EXPECT_EQ(TextOf("RewardUI[4]"), "x3");
    // Tickets and ad removals are credited while the list is still open, whereas jade is paid
    // after the close.
    EXPECT_EQ(User().RaffleTicket, 2U);
    EXPECT_EQ(User().RemoveAD, 3);
    EXPECT_EQ(User().Jade, 0U);

    // Closes the panel twice with no time between, once by tap and once by call. A second payment
    // would show as 200 money and 240 jade instead of 100 and 120.
    Tap("RewardGroupPanel.closeBtn");
    Manager().rewardGroupPanel->CloseMe();
    Wait(4);
    EXPECT_EQ(User().Money, money + 100);
    EXPECT_EQ(User().Jade, 120U);
    EXPECT_EQ(User().Souls, 50U);
    EXPECT_EQ(User().RewardPool_Money + User().RewardPool_Jade + User().RewardPool_Souls, 0U);
}

// The second group arrives while the first is still on screen. Jade is 70 before the restart, so
// the first group was paid without being closed by hand, and 70 + 30 = 100 after it, so the group
// that was still open is paid on the next start.
TEST_F(DialogsTest, NoRewardIsLostToASecondGroupOrARestart) {
    StartPlaying();
    ShowRewards({0, 70, 5, 0});
    ShowRewards({0, 30, 0, 0});
    Wait(4);
    // The first group has two entries and the second just one, so a missing second entry shows
    // that the list now belongs to the second group.
    EXPECT_FALSE(Shown("RewardUI[1]"));
    EXPECT_EQ(User().Jade, 70U);

    Restart();
    Wait(1);
    EXPECT_EQ(User().Jade, 100U);
    EXPECT_EQ(User().Souls, 5U);
}

// Samples the countdown on both sides of its end: at 0.5 s it reads 2 s, at 2.8 s the field is
// still empty of enemies, and at 3.2 s the next level has begun. The weapon button has to accept a
// tap in the meantime.
TEST_F(DialogsTest, TheResultCountsDownWithoutBlockingTheHud) {
    StartPlaying();
    EndLevel(true);
    Wait(0.5f);
    EXPECT_TRUE(Shown("PassFinishPanel.winNode"));
    EXPECT_EQ(TextOf("PassFinishPanel.timerText"), "Moving on in 2 s");
    EXPECT_EQ(TapObstacle("PanelBtnController.weaponBtn"), "");
    Wait(2.3f);
    EXPECT_FALSE(Enemies().IsHaveEnemy());
    Wait(0.4f);
    EXPECT_EQ(TextOf("PassUIController.normalPassCountText"), "Level 2");

    EndLevel(false);
    Wait(0.5f);
    EXPECT_EQ(TextOf("PassFinishPanel.yesBtnText"), "Go back");
    // After a defeat the tap ends the result at once: the panel is gone and enemies are back
    // without any wait.
    Tap("PassFinishPanel.yesBtn");
    EXPECT_FALSE(Shown("PassFinishPanel"));
    EXPECT_TRUE(Enemies().IsHaveEnemy());
}

// The second notice is checked 1.2 s after it appears, 3.2 s after the first, and must still be
// fully opaque. By 2.4 s of its own it is gone, so a timer carried over from the first notice
// would have had at most 0.4 s left and would fail the opacity check.
TEST_F(DialogsTest, ANewNoticeReplacesTheOldWithAFullHold) {
    StartPlaying();
    Manager().floatTipPanel->ShowUI("first");
    Wait(2);
    Manager().floatTipPanel->ShowUI("second");
    Wait(1.2f);
    EXPECT_EQ(TextOf("FloatTipPanel.messText"), "second");
    EXPECT_EQ(Manager().floatTipPanel->bg->Alpha(), 1);
    Wait(1.2f);
    EXPECT_FALSE(Shown("FloatTipPanel"));
}

TEST_F(DialogsTest, WhileSavesFailTheDialogComesOnceAndTheMarkStaysUntilASaveSucceeds) {
    StartPlaying();
    Wait(2);
    // A baseline with a working disk, so that the mark seen later can be put down to the failing
    // saves.
    EXPECT_FALSE(Shown("SaveMark.markBtn"));
    for (const bool isFirstFailure : {true, false}) {
        SCOPED_TRACE(isFirstFailure ? "the first failure" : "a later one");
        {
            const FullDisk fullDisk;
            // Long enough for the game to try a save, which is what brings up the mark. The same
            // time is given after the block for a save that succeeds.
            Wait(1.5f);
            EXPECT_TRUE(Shown("SaveMark.markBtn"));
            EXPECT_EQ(Shown("MessagePanel"), isFirstFailure);
            if (isFirstFailure) {
                EXPECT_EQ(TextOf("MessagePanel.messText"), Translate("Save_WriteFailed"));
                Wait(30);
                ASSERT_TRUE(Shown("MessagePanel")) << "it waits to be read";
                Tap("MessagePanel.okBtn");
            }
            // Saves go on failing for another half minute, and the dialog must not return by
            // itself; the mark remains and opens it on a tap.
            Wait(30);
            EXPECT_FALSE(Shown("MessagePanel"));
            EXPECT_TRUE(Shown("SaveMark.markBtn"));

            Tap("SaveMark.markBtn");
            EXPECT_EQ(TextOf("MessagePanel.messText"), Translate("Save_WriteFailed")) << "the mark says why";
            Tap("MessagePanel.okBtn");
        }
        // The full disk ended with the block above, so the next save succeeds and removes the
        // mark. The second round then fills the disk again, where the mark must return without the
        // dialog.
        Wait(1.5f);
        EXPECT_FALSE(Shown("SaveMark.markBtn"));
    }
}

TEST_F(DialogsTest, TheMarkStaysInViewOverTheScreensThatCoverTheBattle) {
    StartPlaying(R"("Money": 5000)");
    const FullDisk fullDisk;
    Wait(1.5f);
    // The first failure opens this dialog by itself. It is put away here so that the dialog read
    // in the loop can come from nothing but the tap on the mark.
    Tap("MessagePanel.okBtn");
    for (const auto& [button, panel] : {std::pair{"LeftUIController.IAP_StoreBtn", "iapPanel"},
                                        std::pair{"PanelBtnController.weaponBtn", "weaponPanel"}}) {
        SCOPED_TRACE(panel);
        Tap(button);
        Wait(0.5f);
        // An empty answer means that the mark lies above the open panel and takes the tap. The
        // dialog it opens must be above the panel as well, or its OK button could not be tapped.
        EXPECT_EQ(TapObstacle("SaveMark.markBtn"), "");
        Tap("SaveMark.markBtn");
        EXPECT_EQ(TextOf("MessagePanel.messText"), Translate("Save_WriteFailed"));
        Tap("MessagePanel.okBtn");
        Tap(fmt::format("GameManager.{}.closeBtn", panel));
    }
}

/// The controls shown under `panel` that the mark of a failing save lies over, even in part.
std::vector<std::string> ControlsUnderTheMark(Node& panel, const Rect& mark) {
    std::vector<std::string> covered;
    ForEachNode(panel, [&](const Node& node) {
        // The mark's own button is a control that overlaps its own rectangle, so nodes that belong
        // to a SaveMark are left out; otherwise the list could not be empty.
        const bool isMark = node.GetInParents<SaveMark>();
        if (!isMark && node.Get<Control>() && IsShown(node) && node.WorldRect().Overlaps(mark)) {
            covered.push_back(PathOf(node));
        }
    });
    return covered;
}

// Panels stand in the middle of the window while the mark stands at its top, so the mark must stay clear of every
// panel's controls in every shape of window, and of the battle's own, a boss's retreat included.
TEST_F(DialogsTest, TheMarkCoversNoControlOfTheBattleOrOfAPanelInAnyWindow) {
    const char* const panels[] = {"iapPanel",
                                  "iap_SubscribePanel",
                                  "weaponPanel",
                                  "codexPanel",
                                  "orePanel",
                                  "venturePanel",
                                  "exerclePanel",
                                  "skillPanel",
                                  "onlineTimeBonusPanel_1",
                                  "onlineTimeBonusPanel_2",
                                  "signInBonusPanel",
                                  "settingUI",
                                  "getJadePanel"};
    // The canvas's own shape, and the narrowest and the widest window that the game is made for.
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Start({.state = R"({"isTeachCom": true})", .size = size, .scene = "Game"});
        ASSERT_TRUE(PlayUntil([&] { return !Shown("LoadingPanel"); }));
        const FullDisk fullDisk;
        Wait(1.5f);
        Tap("MessagePanel.okBtn");
        // Both of the level's strips at once: the boss's retreat and the retry of a lost boss.
        for (const char* strip : {"bossUINode", "normalUINode"}) {
            Find<Node>(fmt::format("PassUIController.{}", strip)).SetActive(true);
        }
        // Measured once per window shape, when the failed save has brought the mark up, and then
        // compared with the battle and with each panel in turn.
        const Rect mark = Find<Node>("SaveMark.markBtn").WorldRect();
        EXPECT_THAT(ControlsUnderTheMark(Find<Node>("GameUI"), mark), testing::IsEmpty());
        for (const char* name : panels) {
            UI& panel = Find<UI>(fmt::format("GameManager.{}", name));
            panel.ShowUI();
            Wait(0.5f);
            EXPECT_THAT(ControlsUnderTheMark(panel.GetNode(), mark), testing::IsEmpty()) << name;
            panel.HideUI();
        }
        // Ends the game while the disk is still full. The FullDisk goes at the closing brace, so
        // the next window shape starts with working saves and has to bring the mark up afresh.
        Stop();
    }
}

/// A text's lines as the player reads them, without the blanks that end them.
std::vector<std::string> LinesOf(const Text& text) {
    const std::string plain = text.PlainText();
    // The layout counts in letters and std::string in bytes, so this holds the byte at which each
    // letter starts. For "已满", two letters of three bytes, it becomes 0, 3 and the end 6; a line
    // from letter 1 to 2 is then substr(3, 3).
    std::vector<size_t> letterStarts;
    for (size_t i = 0; i < plain.size(); ++i) {
        // In UTF-8 the bytes that continue a letter look like 10xxxxxx, which the mask turns into
        // 0x80. Any other byte begins a letter.
        if ((static_cast<unsigned char>(plain[i]) & 0xc0) != 0x80) letterStarts.push_back(i);
    }
    // The end of the text is added as one more start, because a line's end is exclusive and the
    // last line would otherwise index past the list.
    letterStarts.push_back(plain.size());
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : text.Lines()) {
        std::string read = plain.substr(letterStarts[line.first], letterStarts[line.end] - letterStarts[line.first]);
        while (read.ends_with(' ')) read.pop_back();
        lines.push_back(read);
    }
    return lines;
}

// Where words are not set apart by blanks, the text marks them; and a last line never holds one short word alone.
TEST_F(DialogsTest, NoLineBreaksInsideAWordOrLeavesAShortOneAlone) {
    struct Case {
        const char* language;
        bool inTutorial;
        /// Must stand on one line.
        std::string words;
    };
    // The first three entries contain no blank that could guide a line break. The Korean one does,
    // at a place where a break would normally be allowed, so it checks that the two words stay
    // together.
    const Case cases[] = {
        {"zh-Hans", false, "已满"},
        {"zh-Hant", false, "已滿"},
        {"ja", true, "「飛剣」を"},
        {"ko", false, "확인해 주세요."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.language);
        // An empty state begins the tutorial, whose tip is the text to read; a finished tutorial
        // leads to the battle, where a failing save supplies the dialog instead.
        Start({.state = test.inTutorial ? "{}" : R"({"isTeachCom": true})", .language = test.language});
        ASSERT_TRUE(PlayUntil([&] { return Shown("GameUI") && !Shown("LoadingPanel"); }));
        std::string_view text = "TeachUI.tips";
        if (test.inTutorial) {
            ASSERT_TRUE(PlayUntil([&] { return Shown("TeachUI.btn"); }));
        } else {
            const FullDisk fullDisk;
            Wait(1.5f);
            text = "MessagePanel.messText";
        }
        Wait(0.5f);
        const std::vector<std::string> lines = LinesOf(Find<Text>(text));
        // A text that fits on one line cannot split a word, so without this the next check could
        // pass without testing anything.
        EXPECT_GT(lines.size(), 1);
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
            return line.find(test.words) != std::string::npos;
        })) << testing::PrintToString(lines);
    }
}

TEST_F(DialogsTest, ADamagedSavesNoticeWaitsToBeReadAndNoticesQueue) {
    StartPlaying(R"("Money": 70)");
    Wait(61);
    // Replaces the stored save with text that does not parse. That Money is 70 again after the
    // restart shows that the game recovered it from somewhere other than this entry; the minute of
    // play before gives it time to have a copy.
    App<SaveStore>().Set("GameData", "{broken");
    Restart();
    ASSERT_TRUE(PlayUntil([&] { return Shown("MessagePanel"); }, 10));
    EXPECT_EQ(User().Money, 70);
    EXPECT_EQ(TextOf("MessagePanel.messText"), Translate("Save_Restored"));
    {
        const FullDisk fullDisk;
        // The failing saves want to announce themselves during this half minute, but the unread
        // notice must keep its place. Theirs appears once it is dismissed.
        Wait(30);
        EXPECT_EQ(TextOf("MessagePanel.messText"), Translate("Save_Restored"));
        Tap("MessagePanel.okBtn");
        Wait(1);
        EXPECT_EQ(TextOf("MessagePanel.messText"), Translate("Save_WriteFailed")) << "next, behind it";
        Tap("MessagePanel.okBtn");
    }
    Wait(1);
    EXPECT_FALSE(Shown("MessagePanel"));
}

TEST_F(DialogsTest, FeedbackNeedsAChoiceAndClosingClearsIt) {
    StartPlaying();
    Find<UI>("@Game.feedbackPanel").ShowUI();
    Wait(0.5f);
    EXPECT_EQ(TapObstacle("FeedbackPanel.yesBtn"), "is disabled");
    Tap("FeedbackPanel.toggles[2]");
    Tap("FeedbackPanel.inputField");
    Type("more swords");
    EXPECT_EQ(TapObstacle("FeedbackPanel.yesBtn"), "");
    // The reference is held across the close, so the empty text below is read from the same field
    // that held the typed words.
    const InputField& input = Find<InputField>("FeedbackPanel.inputField");
    EXPECT_EQ(input.GetText(), "more swords");

    Tap("FeedbackPanel.closeBtn");
    EXPECT_EQ(input.GetText(), "");
    EXPECT_FALSE(Find<Toggle>("@Game.feedbackPanel.toggles[2]").IsOn());
}

TEST_F(DialogsTest, SettingsActAtOnceAndAreKept) {
    StartPlaying(R"("setData": {"damageText": false})");
    Tap("TopBarController.setBtn");
    Tap("SettingUI.musicToggle");
    EXPECT_FALSE(Manager().BGM->IsPlaying());

    const auto clicks = std::make_shared<int>(0);
    // Counts the sounds played from here on. The tap that turns sound off must already be silent,
    // and the one that turns it back on must already be heard, so the count goes 0, then 1.
    App<Audio>().onPlayed.Add(&Manager(), [clicks](Clip) { ++*clicks; });
    Tap("SettingUI.audioToggle");
    EXPECT_EQ(*clicks, 0);
    Tap("SettingUI.audioToggle");
    EXPECT_EQ(*clicks, 1);
    Tap("SettingUI.effectToggle");
    Tap("SettingUI.damageTextToggle");
    Wait(1);

    Restart();
    Frames(1);
    // Music and effects were tapped once and are off, sound was tapped twice and is on again, and
    // damage text began as off in the loaded save and is now on.
    const SetData& kept = User().setData;
    EXPECT_TRUE(!kept.music && kept.sound && !kept.effect && kept.damageText);
}

}  // namespace
}  // namespace ember
