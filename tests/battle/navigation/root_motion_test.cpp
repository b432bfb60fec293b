/*
 * Sends walkers over a small navigation mesh and checks where they end up and what they report.
 * The fixture builds the mesh from flat rectangles; each test then spawns one agent and gives it
 * an order. Most orders carry a shared callback that stores each result in turn, so comparing the
 * whole list also catches a report that is missing or made twice.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/navigation/root_motion_nav.h"
#include "battle/navigation/root_motion_nav_mesh_agent.h"
#include "engine/graphics/view/view.h"
#include "engine/input/input.h"
#include "engine/scene/component_types.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

std::string Slab(float x0, float z0, float x1, float z1, float y) {
    // The two triangles share the diagonal from (x0, z0) to (x1, z1) and are wound the same way.
    // The trailing space lets several slabs be strung together.
    return fmt::format("{0} {4} {1} {0} {4} {3} {2} {4} {3} {0} {4} {1} {2} {4} {3} {2} {4} {1} ", x0, z0, x1, z1, y);
}

/// A yard with a table in the middle that is too low to walk under, and an island beside it.
class Navigation : public EngineTest {
protected:
    static constexpr Vec3 island{21, 0, 0};

    Navigation() {
        App<ComponentTypes>().Add<RootMotionNav, RootMotionNavMeshAgent>();
        // The yard ends at x 8 and the island starts at x 18, so no path joins them.
        Build(fmt::format(R"(<node component="NavMesh" triangles="{}{}{}"/>)", Slab(-8, -8, 8, 8, 0),
                          Slab(-2, -1, 2, 1, 1), Slab(18, -3, 24, 3, 0)));
    }

    template <class T>
    T& Spawn(std::string_view parameter) {
        Node& node = Build(fmt::format(R"(<node component="Transform3D Animator NavAgent RootMotion {}" z="-5"
            parameter="{}" stoppingDistance="0.2" angularSpeed="360"/>)",
                                       TypeName(typeid(T)), parameter));
        body = node.Get<Transform3D>();
        return *node.Get<T>();
    }

    Ref<Transform3D> body;
    std::vector<bool> results;
    std::function<void(bool)> note = [this](bool result) { results.push_back(result); };
};

TEST_F(Navigation, WalksAroundAnObstacleAndReportsOnce) {
    auto& agent = Spawn<RootMotionNavMeshAgent>("F_MoveSpeed");
    ASSERT_TRUE(agent.SetDestination({0.5f, 0, 5}, note));
    // The straight line from z -5 to the goal crosses the table, so a path around it needs at
    // least one corner between its ends.
    EXPECT_GT(agent.NavPathCorners().size(), 2u);
    for (int frame = 0; frame < 900; ++frame) {
        Frames(1);
        ASSERT_FALSE(std::abs(body->x) < 2 && std::abs(body->z) < 1) << "walked into the table";
    }
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_LT(glm::distance(body->Position(), {0.5f, 0, 5}), 0.3f);
}

TEST_F(Navigation, SkipsAWayPointThatCannotBeReached) {
    auto& agent = Spawn<RootMotionNavMeshAgent>("F_MoveSpeed");
    agent.SetPath({{5, 0, -5}, island, {5, 0, 5}}, note);
    Play(15);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Logged("Skip unreachable moving path point `(21.00, 0.00, 0.00)`"), 1);
    EXPECT_LT(glm::distance(body->Position(), {5, 0, 5}), 0.3f);
}

TEST_F(Navigation, RefusedAndInterruptedOrdersReportFailure) {
    auto& agent = Spawn<RootMotionNavMeshAgent>("F_MoveSpeed");
    EXPECT_FALSE(agent.SetDestination({100, 0, 0}, note));
    agent.SetPath({island}, note);
    agent.SetDestination({5, 0, 5}, note);
    EXPECT_FALSE(agent.SetForward({1, 0, 0}, false, note));
    agent.Enabled(false);
    agent.StopMoving();
    // Four orders, four failures: disabling the agent and then stopping it reports the interrupted
    // walk once, not twice.
    EXPECT_THAT(results, ElementsAre(false, false, false, false));
}

TEST_F(Navigation, TurnsToAFacingAndCanBePlacedOnlyOnTheMesh) {
    auto& agent = Spawn<RootMotionNavMeshAgent>("F_MoveSpeed");
    ASSERT_TRUE(agent.SetForward({-3, 9, 0}, true, note));
    Play(1);
    EXPECT_THAT(results, ElementsAre(true));
    // The height of 9 plays no part, and -x lies at a yaw of -90. At 360 degrees a second a
    // quarter turn takes 0.25 seconds, well within the one played.
    EXPECT_NEAR(body->yaw, -90, 1);

    EXPECT_FALSE(agent.MoveCharacter({12, 0, 0}, true));
    EXPECT_TRUE(agent.MoveCharacter(island, false));
    EXPECT_TRUE(agent.SetDestination(island + Vec3{1, 0, 1}));
}

TEST_F(Navigation, TheSimpleFormWalksToASecondaryClick) {
    Build(R"(<node component="Camera3D" x="5" y="10" z="-10" pitch="45"/>)");
    Spawn<RootMotionNav>("Speed");
    Frames(1);
    // From 10 up and 10 back, a camera pitched by 45 degrees looks straight at (5, 0, 0), so the
    // middle of the screen is that point on the ground.
    App<Input>().MovePointer(App<View>().WorldToScreen({0, 0}));
    App<Input>().Press(PointerButton::Secondary);
    Play(20);
    EXPECT_LT(glm::distance(body->Position(), {5, 0, 0}), 0.35f);
}

}  // namespace
}  // namespace ember
