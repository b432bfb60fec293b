/*
 * Feeds lines of playtest commands to a small scene and checks the answers, then drives the same
 * scene directly through the fixture's own calls. The fixture's constructor builds the scene anew
 * for each test, so no test sees what another typed or scrolled. Run passes a script through
 * in-memory streams and returns the output, while the verdict goes to a shared flag that the next
 * call overwrites.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/game_test.h"
#include "engine/storage/save_store.h"
#include "engine/widgets/button.h"
#include "playtest/commands.h"

namespace ember {
namespace {

using testing::HasSubstr;

/// A scene of the kit's parts: a dialog with a long list, over a button that it covers.
class PlaytestTest : public GameTest {
protected:
    PlaytestTest() {
        Start({.state = "kept", .size = {960, 540}, .scene = "Kit", .content = {{"scenes/Kit.xml", R"(<scene><canvas>
            <round-button id="behind" anchor="top-left" icon="hud/store"/>
            <dialog id="panel">
              <list anchor="fill" margin="0 200 0 0"><jade-button id="row" repeat="30" text="Row $i"/></list>
              <text-box id="box" anchor="top" size="400 80"/>
              <red-button id="off" anchor="top-left" pos="0 -100" interactable="false"/>
              <text id="note" active="false" text="&lt;color=#ff0000&gt;Hot&lt;/color&gt;"/>
            </dialog></canvas></scene>)"}}});
        Frames(1);
    }

    std::string Run(const std::string& script, bool stopsAtFailure = false) {
        std::istringstream input(script);
        std::ostringstream output;
        succeeded = RunScript(*this, input, output, stopsAtFailure);
        return output.str();
    }

    bool succeeded = false;
};

TEST_F(PlaytestTest, EachCommandAnswersWithOneLine) {
    // All cases share one scene, so their order matters: typing fails until the tap at 480 150
    // gives the field the keyboard, and the later read of InputField expects what was typed in
    // between.
    const std::pair<const char*, const char*> cases[] = {
        {"text @row[12]  # a comment", R"({"ok":true,"value":"Row 12"})"},
        {"text @panel.note", R"("value":"Hot")"},
        {"text ScrollRect.content.row[3]", R"("value":"Row 3")"},
        {"shown ScrollRect.thumb", R"("value":true)"},
        {"shown @panel.note", R"("value":false)"},
        {"shown ScrollRect[1].thumb", R"("value":false)"},
        {"tree @behind", R"("id":"behind","rect":[0,0,52,52])"},
        {"type early", "nothing has the keyboard"},
        {"tap 480 150", R"("ok":true)"},
        {"type two words", R"("ok":true)"},
        {"text InputField", R"("value":"two words")"},
        {"tap @behind", "is covered by Kit/panel/bg"},
        {"tap @off", "is disabled"},
        {"tap @panel.note", "is not shown"},
        {"until @panel.note 0.5", "was not shown within 0.5 s"},
        {"shown Nonsense", "there is no component 'Nonsense'"},
        {"shown ScrollRect.nonsense", "ScrollRect has no 'nonsense'"},
        {"shown Button[", "is not a step"},
        {"wait nan", "is not a number"},
        {"drag 1 2", "usage: drag"},
        {"option nonsense", "there is no player state yet"},
        {"dance \xff", "there is no command"},
    };
    for (const auto& [command, expected] : cases) {
        const std::string answer = Run(command);
        EXPECT_THAT(answer, HasSubstr(expected)) << command;
        // The first line break must also be the last character. An empty answer would pass here,
        // since npos equals size() - 1 wrapped round, but it fails the check above.
        EXPECT_EQ(answer.find('\n'), answer.size() - 1) << command;
        EXPECT_EQ(succeeded, answer.starts_with(R"({"ok":true)")) << command;
    }
}

TEST_F(PlaytestTest, AScriptStopsAtItsFirstFailureAndAPipeGoesOn) {
    const std::string script = "wait 1\n\n# nothing\ndance\nwait 1\n";
    // The blank line and the comment answer nothing. Stopping leaves the answers to the first wait
    // and to dance; going on adds that of the second wait.
    EXPECT_EQ(std::ranges::count(Run(script, true), '\n'), 2);
    EXPECT_EQ(std::ranges::count(Run(script, false), '\n'), 3);
    // One failure marks the whole script as failed, even though its last command succeeds.
    EXPECT_FALSE(succeeded);
}

TEST_F(PlaytestTest, ATapScrollsToItsTargetAndUntilStopsWhenItShows) {
    Button& last = Find<Button>("@row[29]");
    last.onClick.Add(last, [&] { last.After(2, [&] { Find<Node>("@panel.note").SetActive(true); }); });
    Tap("@row[29]");
    // Read after the tap, so that the time spent scrolling to the row does not count towards the
    // two seconds.
    const double tapped = Time::Seconds();
    Until("@note");
    EXPECT_NEAR(Time::Seconds() - tapped, 2, 0.05);
}

TEST_F(PlaytestTest, ARestartKeepsTheFilesAndMovesTheClockOn) {
    EXPECT_EQ(App<SaveStore>().Get("GameData"), "kept");
    App<SaveStore>().Set("GameData", "changed");
    const int64_t before = App<Clock>().UnixSeconds();
    Restart(3600);
    EXPECT_EQ(App<SaveStore>().Get("GameData"), "changed");
    EXPECT_EQ(App<Clock>().UnixSeconds(), before + 3600);
}

}  // namespace
}  // namespace ember
