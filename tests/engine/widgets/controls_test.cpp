/*
 * Builds small widget trees from markup, drives them with pointer and keyboard input at canvas
 * positions measured from the centre, and checks the state, the callbacks and the quads that are
 * drawn. Show() puts up a new tree for each case, At() and The<>() find its nodes and components
 * by id, and Play() or Frames() lets time pass where a change needs it.
 */
#include "engine/graphics/drawing/groups.h"
#include "engine/input/hit_test.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

TEST_F(WidgetTest, ThePointerLandsOnTheFrontmostNodeThatStopsIt) {
    // Each cover comes after the button "under" and so lies in front of it; the flag tells whether
    // it keeps the pointer from it. The turned bar runs about 71 units from the centre though its
    // bounding box covers it, and the Clipper spans 75 to 125, so its large button is cut off
    // there.
    const std::pair<const char*, bool> covers[] = {
        {R"(<button size="50"/>)", true},
        {R"(<image size="50" blocks="true"/>)", true},
        {R"(<image size="50" blocks="true" component="CanvasGroup" alpha="0"/>)", true},
        {R"(<image size="50" sprite="a"/>)", false},
        {R"(<button size="50" active="false"/>)", false},
        {R"(<button size="50" scale="0"/>)", false},
        {R"(<button size="50" layer="UI"/>)", false},
        {R"(<button size="400 10" pos="50 -50" rotation="45"/>)", false},
        {R"(<node component="CanvasGroup" blocksPointer="false"><button size="50"/></node>)", false},
        {R"(<node component="CanvasGroup" blocksPointer="false" enabled="false"><button size="50"/></node>)", true},
        {R"(<node component="Clipper" size="50" pos="100 0"><button size="500"/></node>)", false},
    };
    for (const auto& [cover, stops] : covers) {
        Show(fmt::format(R"(<button id="under" size="100"/>{})", cover));
        // Anything but "under" counts as stopped, as the hit may be the cover or a node inside it.
        EXPECT_EQ(HitTest(canvasSize * 0.5f) != &At("under"), stops) << cover;
    }
}

TEST_F(WidgetTest, AButtonClicksOnlyWhenPressedAndReleasedOnWhileUsable) {
    Show(R"(<node id="group" component="CanvasGroup">
              <button id="b" size="100" sprite="a" disabledSprite="b"><image size="20" blocks="true"/></button></node>)");
    Button& button = The<Button>("b");
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });

    TapAt({0, 0});
    EXPECT_EQ(clicks, 1) << "a press on a child rises to the button";
    // 40 lies within the button's half width of 50 and 300 far outside, so the release finds the
    // pointer elsewhere and no click follows.
    PressAt({40, 0});
    MoveTo({300, 0});
    Release();
    EXPECT_EQ(clicks, 1);
    Input::Click(At("b"));
    EXPECT_EQ(clicks, 2);

    button.SetInteractable(false);
    TapAt({0, 0});
    Input::Click(At("b"));
    // The disabled sprite comes from another atlas, so the page of the first batch tells which one
    // is drawn.
    EXPECT_EQ(*BuildDrawList().Batches()[0].page.file, "atlases/b.png");
    button.SetInteractable(true);
    The<CanvasGroup>("group").interactable = false;
    TapAt({0, 0});
    // Covers three refused tries: the tap and the direct click on the disabled button, and the tap
    // while only the group above it is disabled.
    EXPECT_EQ(clicks, 2);

    // Held after taking on another job, it ignores the finger but not a guide that points at the new job.
    The<CanvasGroup>("group").interactable = true;
    button.HoldTaps();
    TapAt({0, 0});
    EXPECT_EQ(clicks, 2);
    Input::Click(At("b"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetTest, AButtonGivesUnderThePressAndMayDestroyItself) {
    Show(R"(<button id="b" size="100" sprite="a" pressedScale="0.5"/>)");
    // Near the corner on purpose: at half scale the button reaches only 25 from its centre, so the
    // pointer is then outside the picture.
    PressAt({45, 45});
    Play(0.2f);
    EXPECT_THAT(DrawnQuads()[0].rect.Size(), IsAt(Vec2(50)));
    Release();
    Play(0.3f);
    EXPECT_THAT(DrawnQuads()[0].rect.Size(), IsAt(Vec2(100)));

    The<Button>("b").onClick.Add(canvas, [&] { At("b").Destroy(); });
    TapAt({45, 45});
    // The first tap destroyed the button from within its own callback; this one lands where
    // nothing is left.
    TapAt({45, 45});
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(WidgetTest, AButtonOfThePointerCountsAsDownForOneFrame) {
    App<Input>().Press(PointerButton::Secondary);
    // Pressed and released before a frame has passed, and the press must still be seen for one
    // frame.
    App<Input>().Release(PointerButton::Secondary);
    Frames(1);
    EXPECT_TRUE(App<Input>().WentDown(PointerButton::Secondary));
    EXPECT_FALSE(App<Input>().WentDown());
    Frames(1);
    EXPECT_FALSE(App<Input>().WentDown(PointerButton::Secondary));
}

TEST_F(WidgetTest, InAGroupTheOldToggleTurnsOffBeforeTheNewOneTurnsOn) {
    Show(R"(<row component="ToggleGroup">
              <toggle id="one" size="100" isOn="true"><node id="whenOn"/></toggle>
              <toggle id="two" size="100"><node id="whenOff"/></toggle></row>)");
    std::vector<std::string> heard;
    for (const char* id : {"one", "two"}) {
        // Notes the state of "two" at the moment of each call. `id` is captured by value, because
        // the loop variable is gone when the callback runs.
        The<Toggle>(id).onValueChanged.Add(
            canvas, [&, id](bool on) { heard.push_back(fmt::format("{} {} {}", id, on, The<Toggle>("two").IsOn())); });
    }
    TapAt(CenterOf("two"));
    TapAt(CenterOf("two"));
    // "one false true" shows that "two" is already on when "one" reports that it went off. The
    // second tap adds nothing: in the group a tap does not turn off the toggle that is on.
    EXPECT_THAT(heard, ElementsAre("one false true", "two true true"));
    EXPECT_FALSE(At("whenOn").IsActive());
    EXPECT_FALSE(At("whenOff").IsActive());

    The<Toggle>("one").SetOnWithoutNotify(true);
    // The silent change still keeps the group to one toggle, without a further call.
    EXPECT_FALSE(The<Toggle>("two").IsOn());
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(WidgetTest, ASliderKeepsItsRangeAndMovesOnlyIfDraggable) {
    Show(R"(<slider id="s" size="200 40"><image id="fill" anchor="fill" sprite="a"/></slider>)");
    Slider& slider = The<Slider>("s");
    // Held to the upper end, 1, and the tap in the middle leaves it there, as the slider is not
    // draggable by default.
    slider.SetValue(7);
    TapAt({0, 0});
    EXPECT_EQ(slider.Value(), 1);
    // NaN passes through a plain clamp by comparison; here it must end as an empty fill.
    slider.SetValue(std::nanf(""));
    EXPECT_TRUE(DrawnQuads().empty());

    slider.draggable = true;
    PressAt({0, 0});
    // The slider runs from -100 to 100, so -50 is a quarter of the way and fills 50 of 200. The
    // height of 300 is far off the slider and does not end the drag.
    MoveTo({-50, 300});
    EXPECT_THAT(DrawnQuads()[0].rect.Size(), IsAt(Vec2(50, 40)));
}

TEST_F(WidgetTest, AnInputEditsWholeCharactersWhileItHasTheKeyboard) {
    Show(R"(<input id="box" size="400 60" maxLength="4"><text id="typedText"/><node id="placeholder"/></input>)");
    App<Input>().Type("lost");
    TapAt({0, 0});
    // Four characters fit, so the x is dropped. Backspace then takes the whole last character,
    // three bytes in UTF-8, and leaves three characters.
    App<Input>().Type("aé世界x");
    App<Input>().PressKey(Key::Backspace);
    TapAt({900, 0});
    App<Input>().Type("lost");
    Frames(1);
    EXPECT_EQ(The<Text>("typedText").GetText(), "aé世");
    EXPECT_FALSE(At("placeholder").IsActive());
    The<InputField>("box").SetText("");
    EXPECT_TRUE(At("placeholder").IsActive());
}

TEST_F(WidgetTest, AnImageKeepsItsBordersItsAspectAndItsShare) {
    AddFile("atlases/c.xml", R"(<atlas image="atlases/c.png" size="1 1">
        <sprite name="c" at="0 0" pixels="1 1" size="100 100" slice="20 20 20 20"/></atlas>)");
    // keepAspect fits a square into 300 by 60, hence 60 by 60. The sliced sprite has corners of
    // 20, which halve to 10 at height 50, half its own 100. A fill of 0.02 leaves 10 of 500,
    // shared by the left and right borders as 5 each; with no middle column, 2 by 3 makes 6 quads.
    const struct {
        const char* attributes;
        size_t quads;
        Vec2 firstSize;
    } cases[] = {
        {R"(sprite="a")", 1, {100, 100}},
        {R"(sprite="a" size="300 60" keepAspect="true")", 1, {60, 60}},
        {R"(sprite="a" fillMode="vertical" fillAmount="0.25")", 1, {100, 25}},
        {R"(sprite="c" size="500 300")", 9, {20, 20}},
        {R"(sprite="c" size="500 50")", 9, {10, 10}},
        {R"(sprite="c" size="500 100" fillMode="horizontal" fillAmount="0.02")", 6, {5, 20}},
    };
    for (const auto& [attributes, quads, firstSize] : cases) {
        Show(fmt::format("<image {}/>", attributes));
        ASSERT_EQ(DrawnQuads().size(), quads) << attributes;
        EXPECT_THAT(DrawnQuads()[0].rect.Size(), IsAt(firstSize)) << attributes;
    }

    Show(R"(<image sprite="a" fillMode="radial" fillAmount="0.25"/>)");
    // The last vertex is where the sweep ends: a quarter turn stops at the middle of the right
    // edge, 50 from the centre.
    EXPECT_THAT(ToCanvas(BuildDrawList().Batches()[0].vertices.back().position), IsAt(Vec2(50, 0)));
}

TEST_F(WidgetTest, AmbientMotionMovesThePictureAndNotTheNode) {
    Show(R"(<image id="i" component="Ambient" sprite="a" bob="0 10" pulse="0.2" period="4"/>)");
    // About one second, a quarter of the period, when the motion is at its peak: the half size of
    // 50 grows by 0.2 to 60, and the bob lifts the top by 10 to 70.
    Frames(59);
    EXPECT_THAT(DrawnQuads()[0].rect.max, IsAt(Vec2(60, 70)));
    EXPECT_THAT(CenterOf("i"), IsAt(Vec2(0)));
}

}  // namespace
}  // namespace ember
