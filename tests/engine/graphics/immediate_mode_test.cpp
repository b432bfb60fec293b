/*
 * Drives the immediate-mode interface as a finger and keyboard would, and checks the taps,
 * scrolling and edits that result. Tap finds an item by its text among those of the frames already
 * run, so Frames has to run before the first tap and after each change that brings new items.
 */
#include "engine/graphics/immediate/immediate_mode.h"

#include "engine/graphics/graphics_test.h"
#include "engine/graphics/immediate/options_console.h"

namespace ember {
namespace {

class ImmediateModeTest : public EngineTest {
protected:
    Vec2 PlaceOf(std::string_view text) {
        for (const GuiItem& item : immediate.Items()) {
            if (item.takesPointer && item.text == text) return item.rect.Center();
        }
        throw std::runtime_error("nothing to tap reads " + std::string(text));
    }

    /// Presses and releases between two frames, as a quick finger does.
    void Drag(Vec2 from, Vec2 by) {
        // All three events arrive before the next frame, so none may overwrite another. The frames
        // that follow give them time to be handled.
        immediate.SetPointer(from, true);
        immediate.SetPointer(from + by, true);
        immediate.SetPointer(from + by, false);
        Frames(5);
    }
    void Tap(std::string_view text) { Drag(PlaceOf(text), {0, 0}); }

    ImmediateMode& immediate = App<ImmediateMode>();
};

TEST_F(ImmediateModeTest, AScrollViewTellsTapsFromDragsAndEndsWithItsOwner) {
    Node& node = Build("<node/>");
    Vec2 scroll{0, 0};
    int taps = 0;
    immediate.Add(node.Add<Component>(), [&](Gui& gui) {
        gui.ScrollView({0, 0, 400, 300}, scroll, {400, 380}, [&] { taps += gui.Button({0, 100, 400, 200}, "确定"); });
    });
    Frames(2);
    Tap("确定");
    Drag(PlaceOf("确定"), {0, 50});
    // The drag began on the button too, but moving turned it into a scroll, so only the tap
    // counts.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scroll.y, 50);
    immediate.Scroll(-5);
    Frames(1);
    // The content is 380 high in a view of 300, so the scroll stops at 80.
    EXPECT_EQ(scroll.y, 80);
    // Pointer places count y from the bottom, while the view lies at the top: 1080 - 1070 = 10 is
    // inside its 300.
    EXPECT_TRUE(immediate.Covers({10, 1070}));
    EXPECT_FALSE(immediate.Covers({10, 10}));
    EXPECT_FALSE(BuildDrawList().Batches().empty());

    node.Destroy();
    Frames(1);
    EXPECT_FALSE(immediate.Covers({10, 1070}));
    EXPECT_TRUE(BuildDrawList().Batches().empty());
}

TEST_F(ImmediateModeTest, TheConsoleCallsActionsAndEditsValues) {
    int calls = 0;
    int level = 3;
    bool skip = false;
    OptionsConsole& console = App<OptionsConsole>();
    console.AddAction("功能", "AddKey", [&] { ++calls; });
    console.AddBool(
        "SDK", "Skip", [&] { return skip; }, [&](bool value) { skip = value; });
    console.AddInt(
        "功能", "Level", [&] { return level; }, [&](int value) { level = value; });
    console.Open();
    Frames(2);
    Tap("Debug");
    Tap("AddKey");
    Tap("Skip: off");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(skip);

    Tap("Level");
    EXPECT_TRUE(immediate.WantsText());
    immediate.Type("1209");
    immediate.Press(ImmediateMode::Key::Backspace);
    Frames(4);
    // Typing changes only the field's text; the value is set on Enter. The result of 120 shows
    // that the typed digits replace the old 3 and that Backspace took the 9.
    EXPECT_EQ(level, 3);
    immediate.Press(ImmediateMode::Key::Enter);
    Frames(2);
    EXPECT_EQ(level, 120);
}

}  // namespace
}  // namespace ember
