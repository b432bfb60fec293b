/*
 * Advances particles, trails, skeletons and animators by a known time and checks where they are
 * drawn. Play moves the time on, and DrawnQuads then reads the positions, so each expected value
 * can be worked out by hand from speed and time.
 */
#include "engine/core/random.h"
#include "engine/graphics/animation/animator.h"
#include "engine/graphics/animation/skeleton_animation.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/graphics/graphics_test.h"

namespace ember {
namespace {

using MotionTest = GraphicsTest;

TEST_F(MotionTest, ABurstFliesFallsAndEndsWithoutTouchingTheRulesChance) {
    // A copy of the shared generator. If the particles drew from the original, the two would give
    // different numbers at the end.
    Random untouched = App<Random>();
    Node& node = Build(R"(<particles sprite="a" burst="3" delay="0.5" life="2" speed="100" direction="0" spread="0"
        gravity="200"/>)");
    EXPECT_TRUE(DrawnQuads().empty());
    Play(1.5f);
    ASSERT_EQ(DrawnQuads().size(), 3);
    // After the delay one second of flight is left: 100 to the right, and 0.5 * 200 * 1 * 1 = 100
    // down.
    EXPECT_THAT(DrawnQuads()[0].rect.Center(), IsAt(Vec2{100, -100}));
    Play(1);
    EXPECT_FALSE(node.Get<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(App<Random>().Next(), untouched.Next());
}

TEST_F(MotionTest, PlayAndStopReachChildSystemsAndLeaveLiveParticles) {
    auto& system = *Build(R"(<particles autoPlay="false">
        <particles sprite="a" autoPlay="false" rate="10" loop="true" life="1"/></particles>)")
                        .Get<ParticleSystem>();
    Play(1);
    EXPECT_TRUE(DrawnQuads().empty());
    system.Play();
    // At ten a second with a life of one second, ten are alive. The extra 0.05 keeps the count
    // away from the moment at which one is born as another dies.
    Play(5.05f);
    EXPECT_EQ(DrawnQuads().size(), 10);
    system.Stop();
    Play(0.5f);
    // Stop ends only the emission. Half of the particles were born in the last half second and
    // live on.
    EXPECT_EQ(DrawnQuads().size(), 5);
    Play(0.5f);
    EXPECT_TRUE(DrawnQuads().empty());
}

TEST_F(MotionTest, WorldParticlesAndTrailsStayBehindThoughNoFrameWasDrawn) {
    Node& sparks = Build(R"(<particles sprite="a" rate="2" loop="true" worldSpace="true" life="0.9"/>)");
    Node& trail = Build(R"(<trail sprite="b" time="0.5" width="20" endWidth="20"/>)");
    for (Node* node : {&sparks, &trail}) {
        Animate(node->Get<Component>()).Move(*node, {4, 0}, 2).SetEase(Ease::Linear);
    }
    Play(1.25f);

    // The node moves 2 units a second, and a unit is 108 pixels. The particles born at 0.5 and 1
    // second therefore stay at 1 and 2 units, though nothing was drawn at those times.
    EXPECT_THAT(DrawnQuads().at(0).rect.Center(), IsAt(Vec2{108, 0}));
    EXPECT_THAT(DrawnQuads().at(1).rect.Center(), IsAt(Vec2{216, 0}));
    const auto& ribbon = BuildDrawList().Batches()[1].vertices;
    // The ribbon runs from the node at 2.5 units back to where it was half a second ago, 1.5 units
    // or 162 pixels. Its width of 20 lies evenly on both sides.
    EXPECT_THAT(ToCanvas(ribbon.front().position), IsAt(Vec2{270, 10}));
    EXPECT_THAT(ToCanvas(ribbon.back().position), IsAt(Vec2{162, -10}));
}

TEST_F(MotionTest, ASkeletonLoopsItsTracksAndFadesBetweenAnimations) {
    AddFile("rigs/fox.xml", R"(<rig>
        <bone name="body" pos="0 30" sprite="a" z="1"><bone name="tail" pos="40 0" sprite="a"/></bone>
        <animation name="idle" duration="2"><track bone="body" y="0 20"/></animation>
        <animation name="move"><track bone="body" rotate="90"/></animation></rig>)");
    auto& skeleton = *Build(R"(<skeleton rig="fox"/>)").Get<SkeletonAnimation>();
    const auto tail = [] { return DrawnQuads().at(0).rect.Center(); };
    Play(2.5f);
    // 2.5 seconds is 0.5 into the second round. The track reaches 20 halfway through its 2 seconds
    // and then returns, so the body has risen by 10 to 40. The tail is the first quad because the
    // body's z puts it in front.
    EXPECT_THAT(tail(), IsAt(Vec2{40, 40}));

    skeleton.Play("move");
    // A fade starts from the pose shown, so nothing jumps. Once it is over, the body is back at 30
    // and its turn has swung the tail 40 above it.
    EXPECT_THAT(tail(), IsAt(Vec2{40, 40}));
    Play(0.5f);
    EXPECT_THAT(tail(), IsAt(Vec2{0, 70}));

    skeleton.Play("dance");
    EXPECT_EQ(skeleton.Playing(), "move");
    EXPECT_EQ(Logged("no animation \"dance\""), 1);
}

TEST_F(MotionTest, TheRigCheckPointsAtEachMistake) {
    AddFile("rigs/1.xml", "<rig>\n<bone name='a' sprite='missing'/></rig>");
    AddFile("rigs/2.xml", "<rig><animation name='idle'>\n\n<track bone='leg'/></animation></rig>");
    AddFile("rigs/3.xml", "<rig><bone name='a' rotate='3'/></rig>");
    using testing::ContainsRegex;
    EXPECT_THAT(CheckRigs(), testing::ElementsAre(ContainsRegex("1.xml:2: .*missing"), ContainsRegex("2.xml:3: .*leg"),
                                                  ContainsRegex("3.xml:1: .*rotate")));
}

TEST_F(MotionTest, AnAnimatorAlwaysComesBackToItsRestingScale) {
    Node& node = Build(R"(<node scale="2" component="Animator" states="Normal:1 Pressed:0.5"/>)");
    Animator& animator = *node.Get<Animator>();
    // Each change interrupts the one before. The resting scale must not be taken from a
    // half-finished change, or it would drift.
    for (const char* trigger : {"Pressed", "Normal", "Pressed"}) {
        animator.SetTrigger(trigger);
        Frames(2);
    }
    Play(1);
    // A state's number is a factor of the resting scale: 2 * 0.5 = 1. Deactivating the node brings
    // back the 2 itself.
    EXPECT_THAT(node.scale, IsAt(Vec2(1)));
    node.SetActive(false);
    EXPECT_THAT(node.scale, IsAt(Vec2(2)));
}

}  // namespace
}  // namespace ember
