/*
 * Checks where rows, columns and grids put their children, and how a list scrolls by pointer,
 * wheel and code. Each test builds widgets from XML, lets frames pass, then compares sizes and
 * centres in pixels from the middle of the canvas. The scroll tests share one list of buttons.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/widget_test.h"

namespace ember {
namespace {

TEST_F(WidgetTest, LayoutsPlaceTheirShownChildren) {
    const struct {
        const char* tag;
        const char* attributes;
        Vec2 size;
        // In the first case three children of 40 with gaps of 10 take 140, from -70 to 70, so the
        // last is centred at 50. The grid fits two cells in 130, so its third child starts a
        // second row.
        Vec2 lastCenter;
    } cases[] = {
        {"row", R"(size="400 100" spacing="10")", {400, 100}, {50, 0}},
        {"row", R"(size="400 100" align="top-left" padding="10")", {400, 100}, {-90, 30}},
        {"column", R"(fit="both" spacing="5" padding="10 20")", {60, 110}, {0, -25}},
        {"grid", R"(size="130 0" fit="height" cell="50" spacing="10" align="left")", {130, 110}, {-40, -30}},
    };
    for (const auto& [tag, attributes, size, lastCenter] : cases) {
        // The filling node and the inactive one must take neither room nor spacing, or the last
        // centre would shift.
        Show(fmt::format(R"(<{} id="layout" {}><node anchor="fill"/><node repeat="2" size="40 20"/>
            <node size="999" active="false"/><node id="last" anchor="top-right" size="40 20"/></{}>)",
                         tag, attributes, tag));
        EXPECT_THAT(At("layout").Size(), IsAt(size)) << attributes;
        EXPECT_THAT(CenterOf("last"), IsAt(lastCenter)) << attributes;
    }
}

TEST_F(WidgetTest, NestedLayoutsSettleInTheFrameOfAChangeAndThenRest) {
    Show(R"(<column id="outer" size="200 0" fit="height" padding="10">
              <grid id="grid" anchor="fill-x" fit="height" cell="60"><node id="tile" repeat="4"/></grid>
              <node id="foot" size="30"/></column>)");
    EXPECT_THAT(At("outer").Size(), IsAt(Vec2(200, 170)));
    At("outer").SetActive(false);
    // A change made while the layout is hidden must count once it is shown: three tiles of 60 fit
    // one row of 180, so 60 + 30 + 20 = 110.
    At("tile").Destroy();
    Frames(1);
    At("outer").SetActive(true);
    Frames(1);
    EXPECT_THAT(At("outer").Size(), IsAt(Vec2(200, 110)));

    At("foot").position.x = 77;
    Frames(2);
    // With nothing changed the layout does not run again, so a position set by hand stays.
    EXPECT_EQ(At("foot").position.x, 77);
    At("grid").AddChild("tile");
    RebuildLayout(At("outer"));
    EXPECT_THAT(CenterOf("foot"), IsAt(Vec2(0, -60)));
}

/// Fifty rows of 100 pixels behind a window of 400.
class ScrollTest : public WidgetTest {
protected:
    ScrollTest() {
        Show(R"(<scroll id="list" size="300 400">
            <node id="viewport" component="Clipper" anchor="fill"><column id="content" anchor="fill-top" fit="height">
              <button id="row$i" repeat="50" size="300 100" sprite="a"/></column></node>
            <node anchor="fill-right"><node id="thumb"/></node></scroll>)");
    }
    ScrollRect& List() const { return The<ScrollRect>("list"); }
    // Zero at the top, and 50 * 100 - 400 = 4600 at the end.
    float Scrolled() const { return At("content").position.y; }
};

TEST_F(ScrollTest, ADragScrollsInsteadOfClickingAndAFlickCoasts) {
    int clicks = 0;
    The<Button>("row3").onClick.Add(canvas, [&] { ++clicks; });
    PressAt({0, -150});
    MoveTo({0, -145});
    Release();
    EXPECT_EQ(clicks, 1) << "a wobble is still a tap";

    PressAt({0, -150});
    for (int step = 1; step <= 6; ++step) MoveTo({0, -150 + 20 * step});
    // The pointer moved 120 but the list 100: the first step of 20 only starts the drag.
    EXPECT_NEAR(Scrolled(), 100, 0.01f);
    Release();
    Play(3);
    const float rest = Scrolled();
    EXPECT_GT(rest, 300);
    Play(1);
    EXPECT_NEAR(Scrolled(), rest, 0.01f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ItComesBackFromBeyondItsEnds) {
    PressAt({0, 150});
    MoveTo({0, 100});
    MoveTo({0, -500});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(0), testing::Gt(-200)));
    Release();
    Play(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    MoveTo({0, 0});
    App<Input>().TurnWheel(-1000);
    Play(2);
    EXPECT_NEAR(Scrolled(), 4600, 0.5f);
    EXPECT_NEAR(At("thumb").WorldRect().min.y * pixelsPerUnit, -200, 0.1f);

    At("content").DestroyChildren();
    Play(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_FALSE(At("thumb").IsActive());
}

TEST_F(ScrollTest, ItGoesWhereItIsToldAndDrawsOnlyWhatIsInView) {
    // Here 1 is the top and 0 the bottom: 0.75 * 4600 = 3450, where rows 34 to 38 are in view.
    List().SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Scrolled(), 3450, 0.01f);
    EXPECT_NEAR(List().NormalizedPosition().y, 0.25f, 1e-4f);
    EXPECT_EQ(DrawnQuads().size(), 5);

    // The list moves no further than it must: a row above the window stops at its top edge, one
    // below at its bottom edge.
    List().ScrollIntoView(At("row10"));
    EXPECT_THAT(CenterOf("row10"), IsAt(Vec2(0, 150)));
    List().ScrollIntoView(At("row20"));
    EXPECT_THAT(CenterOf("row20"), IsAt(Vec2(0, -150)));
}

}  // namespace
}  // namespace ember
