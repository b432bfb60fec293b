/*
 * Plays tweens by whole frames, 60 to a second, and checks values, callbacks and completions at
 * exact frames. The fixture's owner keeps the tweens alive, node is what they change, and count
 * tallies completions.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class Tweens : public EngineTest {
protected:
    Component& owner = App<Scene>().Root().AddChild("owner").Add<Component>();
    Node& node = App<Scene>().Root().AddChild("target");
    Animate animate{&owner};
    int completions = 0;
    Action count = [this] { ++completions; };
};

// 0.2 seconds are 12 frames. Halfway, a quadratic ease-out stands at 1 - 0.5 * 0.5 = 0.75 of 100.
TEST_F(Tweens, EaseOutByDefaultAndCompleteOnceOnTime) {
    const Tween tween = animate.Rotate(node, 100, 0.2f).OnComplete(count);
    Frames(6);
    EXPECT_NEAR(node.rotation, 75, 1e-3);
    Frames(6);
    EXPECT_EQ(node.rotation, 100);
    EXPECT_FALSE(tween.IsPlaying());
    Frames(6);
    EXPECT_EQ(completions, 1);
}

// The node jumps to 5 during the delay, so 5 units remain, one second at speed 5. Half a second
// after the delay it is at 7.5.
TEST_F(Tweens, AMoveBySpeedMeasuresItsWayAfterTheDelay) {
    animate.Move(node, {10, 0}, 5).BySpeed().SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(count);
    Play(0.25f);
    node.position = {5, 0};
    Play(0.75f);
    EXPECT_NEAR(node.position.x, 7.5f, 1e-3);
    Play(0.5f);
    EXPECT_EQ(completions, 1);
}

// A round takes 30 frames of turning and 12 of waiting. The callbacks fall at 30 and 42 + 30 = 72,
// the end at 84.
TEST_F(Tweens, ASequenceRepeatsItsStepsAndTheirCallbacks) {
    std::vector<int64_t> strikes;
    animate.Sequence()
        .Append(animate.Rotate(node, 25, 0))
        .Append(animate.Rotate(node, -30, 0.5f))
        .AppendCallback([&] { strikes.push_back(Time::Frame()); })
        .AppendInterval(0.2f)
        .SetLoops(2)
        .OnComplete(count);
    Frames(83);
    EXPECT_THAT(strikes, testing::ElementsAre(30, 72));
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndSilentlyWhenKilledOrWhenTargetOrOwnerGoes) {
    Node& other = App<Scene>().Root().AddChild("other");
    Tween selfKilling = animate.Rotate(node, 1, 0).OnComplete(count);
    selfKilling.OnUpdate([&] { selfKilling.Kill(); });
    animate.Rotate(other, 1, 0.1f).OnComplete(count);
    animate.Sequence().Append(animate.Rotate(other, 1, 0.1f)).OnComplete(count);
    // A round without length, repeated forever, must not trap the frame that plays it.
    animate.Sequence().AppendCallback([] {}).SetLoops(Tween::forever);
    animate.Scale(node, 2, 1).OnComplete(count);
    other.Destroy();
    Play(0.5f);
    owner.Destroy();
    Play(1);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(node.scale.x, 2);
}

}  // namespace
}  // namespace ember
