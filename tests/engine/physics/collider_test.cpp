#include "engine/physics/collider.h"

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
    void OnDestroy() override { App<std::vector<std::string>>() = touched; }
};

using Colliders = EngineTest;

TEST_F(Colliders, ReportEachNewOverlapOnceAndOnlyForTheirGroups) {
    Build(R"(<collider id="near" group="target" radius="0.5"/>)");
    Build(R"(<collider id="far" group="target" radius="0.5" pos="4 0"/>)");
    Build(R"(<collider id="fellow" group="blade" touches="target" radius="9"/>)");
    Node& blade = Build(R"(<collider group="blade" touches="target" box="2 20" scale="0.1"/>)");
    const Toucher& toucher = blade.Add<Toucher>();
    Play(1);
    EXPECT_THAT(toucher.touched, testing::ElementsAre("near"));

    blade.position = {3, 0};
    Play(0.1f);
    EXPECT_THAT(toucher.touched, testing::ElementsAre("near"));
    blade.rotation = 90;
    Play(0.1f);
    for (const bool enabled : {false, true}) blade.Get<Collider>()->SetEnabled(enabled);
    Play(0.1f);
    EXPECT_THAT(toucher.touched, testing::ElementsAre("near", "far", "far"));
}

TEST_F(Colliders, OneThatGrowsReportsOnlyWhatItNewlyReaches) {
    Build(R"(<collider id="near" group="target" radius="0.5"/>)");
    Build(R"(<collider id="far" group="target" radius="0.5" pos="4 0"/>)");
    Node& blast = Build(R"(<collider group="blade" touches="target" radius="1"/>)");
    const Toucher& toucher = blast.Add<Toucher>();
    for (const float scale : {1.0f, 2.0f, 4.0f, 5.0f}) {
        blast.scale = Vec2(scale);
        Play(0.1f);
    }
    EXPECT_THAT(toucher.touched, testing::ElementsAre("near", "far"));
}

TEST_F(Colliders, OneDestroyedByItsFirstContactHearsOfNoSecond) {
    Build(R"(<node><collider repeat="3" group="target" radius="1"/></node>)");
    Build(R"(<collider group="blade" touches="target" radius="1"/>)").Add<Toucher>().destroysItself = true;
    Play(0.1f);
    EXPECT_EQ(App<std::vector<std::string>>().size(), 1u);
}

TEST_F(Colliders, APileOfThemCostsOnlyWhatTheyTouch) {
    // Paired with one another before their groups were looked at, these once overflowed the physics.
    constexpr size_t count = 30'000;
    const Toucher& target = Build(R"(<collider group="target" radius="0.5"/>)").Add<Toucher>();
    Build(
        R"(<node><node repeat="30"><collider repeat="1000" group="blade" touches="target" radius="1"/></node></node>)");
    Play(0.1f);
    EXPECT_EQ(target.touched.size(), count);
    Play(0.1f);
    EXPECT_EQ(target.touched.size(), count);
}

}  // namespace
}  // namespace ember
