/*
 * Builds small scenes from XML and checks the draw list they give: order, batches, alpha, clipping
 * and the fit to the window. Most tests read it back through DrawnQuads, in canvas pixels from the
 * centre with y up, so they need no window. The last one draws into an offscreen window and
 * compares real pixels.
 */
#include <SDL_image.h>
#include <sanitizer/lsan_interface.h>

#include <fstream>
#include <sstream>

#include "engine/graphics/drawing/groups.h"
#include "engine/graphics/graphics_test.h"
#include "engine/graphics/view/camera.h"
#include "engine/graphics/window/renderer.h"
#include "engine/graphics/window/window.h"

namespace ember {
namespace {

using testing::ElementsAre;

class DrawingTest : public GraphicsTest {
protected:
    /// The tests number their sprites in the red of their colour.
    static std::vector<int> DrawnNumbers() {
        std::vector<int> numbers;
        for (const Quad& quad : DrawnQuads()) numbers.push_back(quad.color[0]);
        return numbers;
    }
};

TEST_F(DrawingTest, DrawsByLayerThenOrderThenHeightOrTree) {
    // The colours hold the expected order while the XML is written out of order. Below the
    // HeightSorter the higher sprite comes first, so 2 precedes 4, and 3 stays with its parent
    // although it is higher still. The inactive, disabled and far sprites have no number and would
    // show up as extra entries.
    Build(R"(<node>
        <canvas><sprite sprite="a" color="#070000"/></canvas>
        <node layer="Effects" order="1"><sprite sprite="b" color="#060000"/></node>
        <sprite sprite="a" color="#050000" layer="Effects"/>
        <node component="HeightSorter">
          <sprite sprite="a" color="#040000" pos="0 -0.1"/>
          <sprite sprite="b" color="#020000" pos="0 0.1"><sprite sprite="a" color="#030000" pos="0 0.3"/></sprite>
          <sprite sprite="a" active="false"/><sprite sprite="a" enabled="false"/><sprite sprite="a" pos="40 0"/>
        </node>
        <sprite sprite="a" color="#010000" layer="Background"/>
      </node>)");
    EXPECT_THAT(DrawnNumbers(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(DrawingTest, PagesThatAlternateShareBatchesUnlessTheyOverlap) {
    Node& bars = Build(R"(<node><sprite repeat="6" sprite="a" pos="0 0">
        <sprite sprite="a" additive="true"/><sprite sprite="b"/></sprite></node>)");
    // All 18 sprites lie on one spot, so the order has to be kept: each of the six bars needs a
    // batch for page a and one for page b. The additive sprite shares the batch of its page.
    EXPECT_EQ(BuildDrawList().Batches().size(), 12);

    // Once the bars are apart, only sprites within a bar overlap, so one batch of page a followed
    // by one of page b draws the same picture.
    for (size_t i = 0; i < bars.ChildCount(); ++i) bars.Child(i).position.x = 1.5f * static_cast<float>(i);
    EXPECT_EQ(BuildDrawList().Batches().size(), 2);
    EXPECT_EQ(DrawnQuads().size(), 18);
}

TEST_F(DrawingTest, GroupsMultiplyTheirAlphaWhileEnabled) {
    Node& outer = Build(R"(<node component="CanvasGroup" alpha="0.5">
        <sprite sprite="a" component="CanvasGroup" alpha="0.4"/></node>)");
    // 0.5 * 0.4 * 255 = 51; with the outer group disabled, 0.4 * 255 = 102 remains.
    EXPECT_EQ(DrawnQuads().at(0).color[3], 51);
    outer.Get<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(DrawnQuads().empty());
    outer.Get<CanvasGroup>()->SetEnabled(false);
    EXPECT_EQ(DrawnQuads().at(0).color[3], 102);
}

TEST_F(DrawingTest, ClippersNestAndDropWhatTheyHide) {
    Build(R"(<canvas><node component="Clipper" size="200 400"><node component="Clipper" size="400 100">
        <sprite sprite="a"/><sprite sprite="a" pos="0 150"/></node></node><sprite sprite="a" pos="500 0"/></canvas>)");
    const auto batches = BuildDrawList().Batches();
    ASSERT_EQ(batches.size(), 2);
    // The two clippers share an area of 200 by 100, which around the centre (960, 540) gives these
    // corners. The sprite at 150 spans 100 to 200, outside the 50 above the centre, so only one
    // sprite's four vertices are left.
    EXPECT_EQ(batches[0].clip, (Rect{{860, 490}, {1060, 590}}));
    EXPECT_EQ(batches[0].vertices.size(), 4);
    EXPECT_EQ(batches[1].clip.Size(), canvasSize);
}

TEST_F(DrawingTest, EveryWindowShapeShowsTheWholeCanvasAndIsCoveredByTheBackdrop) {
    Node& canvas = Build(R"(<canvas><node anchor="top-right"/></canvas>)");
    Build(R"(<sprite sprite="a" cover="true"/>)");
    // The canvas keeps at least 1920 by 1080 and grows along one side. At 1024 by 768 the scale is
    // 1024 / 1920, so the height seen is 768 * 1920 / 1024 = 1440. The square backdrop takes the
    // longer side, here the width.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1280, 720}, {1920, 1080}}, {{1024, 768}, {1920, 1440}}, {{2400, 1080}, {2400, 1080}}};
    for (const auto& [window, seen] : cases) {
        App<View>().SetPixelSize(window);
        EXPECT_THAT(canvas.Size(), IsAt(seen));
        EXPECT_THAT(App<View>().WorldToScreen(canvas.Child(0).WorldPosition()), IsAt(window));
        EXPECT_THAT(DrawnQuads().at(0).rect.Size(), IsAt(Vec2(seen.x)));
    }
}

TEST_F(DrawingTest, ACameraViewShowsAFarPlaceWhileItsCameraRuns) {
    Node& root = Build(R"(<node>
        <node pos="100 0"><camera id="camera" height="2"/><sprite sprite="a" pos="0.5 0"/></node>
        <canvas><cameraView camera="camera" pos="300 0" size="600 432"/></canvas></node>)");
    ASSERT_EQ(DrawnQuads().size(), 1);
    // The view shows 2 units in 432 pixels, so half a unit is 108, added to the view's own 300.
    // The sprite is too far away for the main view, so this is its only quad.
    EXPECT_THAT(DrawnQuads()[0].rect.Center(), IsAt(Vec2{408, 0}));
    EXPECT_THAT(DrawnQuads()[0].rect.Size(), IsAt(Vec2{200, 200}));

    root.Find("camera")->SetActive(false);
    EXPECT_TRUE(DrawnQuads().empty());
}

TEST_F(DrawingTest, AScreenshotHoldsBlendedPixelsTheRightWayUp) {
#ifdef __SANITIZE_ADDRESS__
    // Leaks allocated while this object lives, up to the end of the test, are not reported.
    const __lsan::ScopedDisabler theDriverNeverFreesItsTables;
#endif
    const std::string path = dataFolder.Path() + "/picture.png";
    // A single white pixel leaves each sprite with exactly the colour of its tint.
    const Surface white = MakeSurface(1, 1);
    SDL_FillRect(white.get(), nullptr, 0xffffffff);
    IMG_SavePNG(white.get(), path.c_str());
    // Reads the file as it is at the time of the call: first the white picture, later the
    // screenshot saved over it.
    const auto mount = [&](const std::string& as) {
        AddFile(as, (std::stringstream() << std::ifstream(path).rdbuf()).str());
    };
    mount("atlases/a.png");

    Build(R"(<canvas><sprite sprite="a" size="1920 1080" color="#400000"/>
        <sprite sprite="a" size="960 540" pos="-480 270" color="#00ff0080"/>
        <node component="Clipper" size="960 540" pos="480 -270">
          <sprite sprite="a" size="4000" color="#4000ff" additive="true"/></node>
        <sprite sprite="b" size="4000"/></canvas>)");
    Window& window = Provide(std::make_unique<Window>(Window::Options{.offscreen = true}));
    App<View>().SetPixelSize({64, 36});
    window.SaveScreenshot(path);

    mount("shot.png");
    const Surface shot = LoadSurface("shot.png");
    ASSERT_EQ(shot->w, 64);
    const auto pixel = [&](int x, int y) { return static_cast<const Uint32*>(shot->pixels)[y * 64 + x]; };
    // Half-transparent green over red 0x40 leaves red 0x20 and green 0x80. It was placed at the
    // top left, so an upside-down picture would fail here.
    EXPECT_EQ(pixel(8, 8), 0xff208000);
    EXPECT_EQ(pixel(8, 30), 0xff400000);
    // Additive red 0x40 on 0x40 gives 0x80. The clipper keeps this sprite out of the other
    // quarters.
    EXPECT_EQ(pixel(50, 30), 0xff8000ff);
    // Sprite b would cover everything, but its picture was never mounted, so it has to draw
    // nothing.
    EXPECT_EQ(Logged("Cannot load the picture atlases/b.png"), 1);
    EXPECT_THROW(window.SaveScreenshot(dataFolder.Path() + "/no/such/folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace ember
