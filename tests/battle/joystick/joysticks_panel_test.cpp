/*
 * Drives an on-screen joystick and a pointer event relay with simulated presses, moves and
 * releases, and checks what they report. The joystick tests build their canvas from markup and
 * collect the callbacks as words in one shared list, whose order is then compared; the relay test
 * fills the same list. Pointer positions count from the middle of the canvas, while the joystick's
 * own position counts from the bottom-left corner.
 */
#include "battle/joystick/joysticks_panel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/joystick/event_on_pointer_event.h"
#include "engine/scene/component_types.h"
#include "support/pointer_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class JoystickTest : public PointerTest<> {
protected:
    /// A joystick of radius 100 in the middle of the canvas.
    JoysticksPanel& Make(bool followsTouch) {
        // Registered before the build, because the markup names the component only by a string.
        App<ComponentTypes>().Add<JoysticksPanel>();
        Node& canvas = Build(fmt::format(R"(<canvas id="mainCanvas"><node anchor="fill">
            <node id="rectTransform" component="JoysticksPanel" isMove="{0}" size="200" {1}
                  handlerbarRect="handle" barRect="knob" mainCanvas="mainCanvas"/>
            <node id="handle" {1}/><node id="knob" {1}/></node></canvas>)",
                                         followsTouch, R"(anchor="bottom-left" pivot="0.5" pos="960 540")"));
        JoysticksPanel& stick = *canvas.GetInChildren<JoysticksPanel>();
        stick.BeginJoysticks.Add(stick, [this](bool began) { heard.emplace_back(began ? "begin" : "end"); });
        stick.OnTouchStart.Add(stick, [this](bool down) { heard.emplace_back(down ? "touch" : "lift"); });
        Frames(1);
        return stick;
    }

    std::vector<std::string> heard;
};

TEST_F(JoystickTest, AFixedOneReportsAngleAndAxesOneEventLate) {
    JoysticksPanel& stick = Make(false);
    PressAt({0, 0});
    MoveTo({50, 0});
    // The first move does not show in the angle yet. That is why the loop below sends each
    // position twice: the second event makes the first one readable.
    EXPECT_EQ(stick.Angle(), 0);

    // Angles run clockwise from straight up, and each axis is the offset divided by the radius of
    // 100, held to 1: 50 gives 0.5 and 400 gives 1.
    const struct {
        Vec2 pointer;
        float angle;
        Vec2 axes;
    } cases[] = {{{50, 0}, 90, {0.5f, 0}},
                 {{400, 0}, 90, {1, 0}},
                 {{0, -30}, 180, {0, -0.3f}},
                 {{0, 40}, 0, {0, 0.4f}},
                 {{-300, 0}, 270, {-1, 0}}};
    for (const auto& [pointer, angle, axes] : cases) {
        MoveTo(pointer);
        MoveTo(pointer);
        EXPECT_NEAR(stick.Angle(), angle, 0.01f);
        EXPECT_NEAR(stick.Horizontal(), axes.x, 0.001f);
        EXPECT_NEAR(stick.Vertical(), axes.y, 0.001f);
    }

    Release();
    EXPECT_EQ(stick.Horizontal(), 0);
    // Letting go clears the axes but keeps the last angle, here the 270 of the final case.
    EXPECT_NEAR(stick.Angle(), 270, 0.01f);
    EXPECT_EQ(stick.barRect->position, stick.rectTransform->position);
    EXPECT_THAT(heard, ElementsAre("begin", "end"));
}

TEST_F(JoystickTest, AFollowingOneGoesToTheTouchAndBackEvenAfterAResize) {
    JoysticksPanel& stick = Make(true);
    App<View>().SetPixelSize({960, 540});
    PressAt({-600, -300});
    // The touch lands at 960 - 600 and 540 - 300 in canvas units, whatever the new pixel size is.
    EXPECT_LT(Length(stick.rectTransform->position - Vec2{360, 240}), 0.01f);
    MoveTo({-600, -280});
    EXPECT_TRUE(stick.isEnter);
    MoveTo({-500, -280});
    MoveTo({-400, -280});
    EXPECT_NEAR(stick.Horizontal(), 1, 0.001f);

    Release();
    EXPECT_FALSE(stick.isEnter);
    EXPECT_EQ(stick.rectTransform->position, Vec2(960, 540));
    EXPECT_THAT(heard, ElementsAre("touch", "begin", "lift", "end"));

    stick.Destroy();
    TapAt({0, 0});
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(JoystickTest, TheRelayPassesOnAllEightEventsInOrder) {
    Node& pad = Build(R"(<canvas><node size="200"/></canvas>)").Child(0);
    Event_OnPointerEvent& relay = Event_OnPointerEvent::Add(pad);
    EXPECT_EQ(&Event_OnPointerEvent::Add(pad), &relay);
    const auto note = [&](Event_OnPointerEvent::Listeners& listeners, const char* name) {
        listeners.Add(relay, [this, name](const PointerEvent&) { heard.emplace_back(name); });
    };
    note(relay.OnPointerEnterEvent, "enter");
    note(relay.OnPointerDownEvent, "down");
    note(relay.OnBeginDragEvent, "begin");
    note(relay.OnDragEvent, "drag");
    note(relay.OnPointerEventUpEvent, "up");
    note(relay.OnPointerClickEvent, "click");
    note(relay.OnEndDragEvent, "end");
    note(relay.OnPointerEventExitEvent, "exit");

    PressAt({0, 0});
    MoveTo({5, 0});
    MoveTo({50, 0});
    Release();
    MoveTo({500, 0});
    // The move to 5 leaves no trace, being too short to start a drag. The one to 50 starts it and
    // is still on the pad, so the release counts as a click too.
    EXPECT_THAT(heard, ElementsAre("enter", "down", "begin", "drag", "up", "click", "end", "exit"));
}

}  // namespace
}  // namespace ember
