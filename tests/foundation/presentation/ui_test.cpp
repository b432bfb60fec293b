/*
 * Plays a panel's opening and closing animations in small steps of time and checks its scale,
 * opacity and response to taps on the way. The fixture's button closes its own panel, so one tap
 * both counts and starts a close.
 */
#include "engine/audio/audio.h"
#include "engine/widgets/button.h"
#include "foundation/foundation_test.h"
#include "support/pointer_test.h"

namespace ember {
namespace {

class UITest : public PointerTest<FoundationTest> {
protected:
    UITest() {
        StartWith();
        Build(R"(<audio component="AudioManager"/>)");
        App<Audio>().onPlayed.Add(panel, [this](Clip) { ++sounds; });
        panel->OnTap(button, [this] {
            ++taps;
            panel->CloseMe();
        });
    }

    bool IsFullyShown() const { return panel->IsActive() && panel->allUI->scale.x == 1 && panel->bg->alpha == 1; }

    // Declared before the panel and the button, whose initializers search it.
    Node& canvas =
        Build(R"(<canvas><node component="UI CanvasGroup" active="false"><node id="bg" component="CanvasGroup"/>
        <node id="allUI"><button id="yesBtn" size="300 100"/></node></node></canvas>)");
    Ref<UI> panel = canvas.GetInChildren<UI>();
    Ref<Button> button = canvas.GetInChildren<Button>();
    int taps = 0;
    int sounds = 0;
};

TEST_F(UITest, PopsInPastItsSizeAndSettles) {
    panel->ShowUI(3, true);
    EXPECT_EQ(std::tuple(panel->allUI->scale.x, panel->bg->alpha), std::tuple(0, 0));
    Play(0.2f);
    // After 0.2 seconds the panel is about a tenth too large, and by 0.35 it rests at its size.
    EXPECT_NEAR(panel->allUI->scale.x, 1.1f, 0.03f);
    Play(0.15f);
    EXPECT_TRUE(IsFullyShown());
}

TEST_F(UITest, AClosingPanelTakesNoTapsUntilItIsShownAgain) {
    for (int round = 1; round <= 2; ++round) {
        User().setData.sound = round == 1;
        panel->ShowUI();
        Play(0.4f);
        // The first tap starts the close, so the second must not count. Sound is on only in round
        // 1, so sounds stays at 1.
        TapAt({0, 0}), TapAt({0, 0});
        EXPECT_EQ(std::tuple(taps, sounds, panel->IsActive()), std::tuple(round, 1, true));
        Play(0.2f);
        EXPECT_FALSE(panel->IsActive());
    }
}

TEST_F(UITest, ShowingCallsOffAClose) {
    for (const Action& show : {Action([&] { panel->ShowUI(); }), Action([&] { panel->OpenUI(); })}) {
        panel->ShowUI();
        Play(0.1f);
        panel->CloseMe();
        Play(0.1f);
        show();
        // Long enough for the interrupted close to have hidden the panel, had it gone on.
        Play(1);
        EXPECT_TRUE(IsFullyShown() && button->IsUsable());
    }
}

}  // namespace

}  // namespace ember
