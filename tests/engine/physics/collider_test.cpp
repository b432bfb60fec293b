/*
 * Checks which overlaps colliders report, how often and in what order. Each test places targets,
 * adds a Toucher to the collider that touches them, plays some time and compares the ids it
 * collected.
 */
#include "engine/physics/collider.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace ember {
namespace {

class Toucher : public Component {
public:
    std::vector<std::string> touched;
    bool destroysItself = false;

    void OnTriggerEnter(Collider& other) override {
        touched.push_back(other.GetNode().id);
        if (destroysItself) Destroy();
    }
    // Copies the list to where a test can still read it once the component is gone.
    void OnDestroy() override { App<std::vector<std::string>>() = touched; }
};

using Colliders = EngineTest;

TEST_F(Colliders, ReportEachNewOverlapOnceAndOnlyForTheirGroups) {
    Build(R"(<collider id="near" group="target" radius="0.5"/>)");
    Build(R"(<collider id="far" group="target" radius="0.5" pos="4 0"/>)");
    Build(R"(<collider id="fellow" group="blade" touches="target" radius="9"/>)");
    // Scaled, the box is 0.2 wide and 2 high. "fellow" overlaps it from the start but is in no
    // group that it touches.
    Node& blade = Build(R"(<collider group="blade" touches="target" box="2 20" scale="0.1"/>)");
    const Toucher& toucher = blade.Add<Toucher>();
    Play(1);
    EXPECT_THAT(toucher.touched, testing::ElementsAre("near"));

    blade.position = {3, 0};
    Play(0.1f);
    EXPECT_THAT(toucher.touched, testing::ElementsAre("near"));
    // At x = 3 the upright box ends at 3.1, short of "far", which begins at 3.5. Turned, it spans
    // 2 to 4 and reaches it.
    blade.rotation = 90;
    Play(0.1f);
    // Switching off forgets the overlap, so "far" is reported a second time.
    for (const bool enabled : {false, true}) blade.Get<Collider>()->SetEnabled(enabled);
    Play(0.1f);
    EXPECT_THAT(toucher.touched, testing::ElementsAre("near", "far", "far"));
}

TEST_F(Colliders, OneThatGrowsReportsOnlyWhatItNewlyReaches) {
    Build(R"(<collider id="near" group="target" radius="0.5"/>)");
    Build(R"(<collider id="far" group="target" radius="0.5" pos="4 0"/>)");
    Node& blast = Build(R"(<collider group="blade" touches="target" radius="1"/>)");
    const Toucher& toucher = blast.Add<Toucher>();
    // The radius equals the scale: 2 falls short of the edge at 3.5, 4 reaches it, and 5 reports
    // nothing again.
    for (const float scale : {1.0f, 2.0f, 4.0f, 5.0f}) {
        blast.scale = Vec2(scale);
        Play(0.1f);
    }
    EXPECT_THAT(toucher.touched, testing::ElementsAre("near", "far"));
}

TEST_F(Colliders, OneDestroyedByItsFirstContactHearsOfNoSecond) {
    // The three copies lie in one place, so all would be met in the same step.
    Build(R"(<node><collider repeat="3" group="target" radius="1"/></node>)");
    Build(R"(<collider group="blade" touches="target" radius="1"/>)").Add<Toucher>().destroysItself = true;
    Play(0.1f);
    EXPECT_EQ(App<std::vector<std::string>>().size(), 1u);
}

TEST_F(Colliders, TheContactsOfOneStepComeInTheOrderThatLevelsAreReplayedWith) {
    // A sword that meets several enemies in one step hits them in this order, and its durability may not last for all:
    // another order would play a level with the same seed to another end.
    for (const char* id : {"a", "b", "c", "d"})
        Build(fmt::format(R"(<collider id="{}" group="target" radius="1"/>)", id));
    const Toucher& toucher = Build(R"(<collider group="blade" touches="target" radius="1"/>)").Add<Toucher>();
    Play(0.1f);
    EXPECT_THAT(toucher.touched, testing::ElementsAre("a", "c", "b", "d"));
}

}  // namespace
}  // namespace ember
