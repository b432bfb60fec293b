/*
 * Picks random taps and drags and sends them through the driver, preferring points where a node
 * takes a press, and throws once no such point has been found for too long.
 */
#include "soak/monkey.h"

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/view/view.h"
#include "engine/input/hit_test.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

constexpr double longestLockOut = 60;

void CollectTakers(Node& node, std::vector<Node*>& takers) {
    if (!node.IsActive()) return;
    if (FindTaker(&node, Gesture::Press) == &node) takers.push_back(&node);
    for (const auto& child : node.Children()) CollectTakers(*child, takers);
}

}  // namespace

void Monkey::Wake() {
    // Otherwise the time that the other player took would count as a lock-out.
    lastTargetTime = Time::Seconds();
}

void Monkey::Tap() {
    if (random.Int(0, 40) == 0) {
        const Vec2 from = AnyPoint();
        driver.Drag(from, AnyPoint());
    }
    // About one tap in five goes anywhere and does not look for a target, so it leaves the
    // lock-out time running.
    const std::optional<Vec2> target = random.Int(0, 4) == 0 ? std::nullopt : AnyTarget();
    if (target) lastTargetTime = Time::Seconds();
    if (Time::Seconds() - lastTargetTime > longestLockOut) throw DriverError("nothing on the screen takes a tap");
    driver.Tap(target ? *target : AnyPoint());
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = App<View>().PixelSize();
    return {random.Float(0, size.x), random.Float(0, size.y)};
}

std::optional<Vec2> Monkey::AnyTarget() {
    std::vector<Node*> takers;
    CollectTakers(App<Scene>().Root(), takers);
    const Rect screen{{0, 0}, App<View>().PixelSize()};
    for (; !takers.empty(); takers.pop_back()) {
        // The pick is swapped to the back, so that a rejected one is popped and never tried twice.
        std::swap(takers[random.Int(0, static_cast<int>(takers.size()))], takers.back());
        const Vec2 point = ScreenCenter(*takers.back());
        // Passes over nodes whose centre is off the screen or covered by another taker.
        if (screen.Contains(point) && FindTaker(HitTest(point), Gesture::Press) == takers.back()) {
            // The driver counts y from the opposite edge: on a screen 100 high, 30 becomes 70.
            return Vec2{point.x, screen.max.y - point.y};
        }
    }
    return std::nullopt;
}

}  // namespace ember
