#include "engine/physics/physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace ember {
namespace {

constexpr size_t mostGroups = 16;

/// An earlier contact of the same step may have ended either side.
void Report(Collider& to, Collider& other) {
    Node& node = to.GetNode();
    for (size_t i = 0; i < node.Components().size() && node.IsActive(); ++i) {
        node.Components()[i]->OnTriggerEnter(other);
    }
}

}  // namespace

/// Each group has a tree of its own, and a collider looks only into the trees of the groups that it touches.
///
/// A single world of bodies would pair every two colliders that overlap, whether or not they can touch, before it looks
/// at their groups: colliders piled in one place, such as the swords of a fan, cost the square of their number, and a
/// few tens of thousands overflow its buffer of pairs.
class Physics::World {
public:
    void Add(Collider& collider) {
        auto shape = std::make_unique<Shape>(collider, nextSerial++);
        shape->group = GroupIndex(collider.group);
        for (const std::string& group : collider.touches) shape->touches |= 1u << GroupIndex(group);
        byCollider.emplace(&collider, shapes.size());
        shapes.push_back(std::move(shape));
    }

    void Remove(Collider& collider) {
        const auto found = byCollider.find(&collider);
        const size_t index = found->second;
        Shape& shape = *shapes[index];
        if (shape.proxy != b2_nullNode) trees[shape.group].DestroyProxy(shape.proxy);
        byCollider.erase(found);
        // The last takes its place, so that a removal costs the same however many there are.
        if (index + 1 != shapes.size()) {
            shapes[index] = std::move(shapes.back());
            byCollider[&*shapes[index]->collider] = index;
        }
        shapes.pop_back();
    }

    void Step() {
        for (const auto& shape : shapes) Follow(*shape);
        for (const auto& shape : shapes) {
            if (shape->touches != 0) FindContacts(*shape);
        }
        // Reported afterwards, since the handlers make and destroy colliders.
        for (const auto& [first, second] : std::exchange(contacts, {})) {
            if (!first->IsRunning() || !second->IsRunning()) continue;
            Report(*first, *second);
            Report(*second, *first);
        }
    }

private:
    struct Shape {
        Shape(Collider& collider, uint64_t serial) : collider(collider), serial(serial) {}

        b2Shape& Geometry() { return collider->radius > 0 ? static_cast<b2Shape&>(circle) : box; }
        bool Touches(const Shape& other) const { return (touches & (1u << other.group)) != 0; }

        Ref<Collider> collider;
        /// Never used again, unlike the collider's address.
        uint64_t serial;
        size_t group = 0;
        /// A bit for each group that it touches.
        uint32_t touches = 0;
        b2CircleShape circle;
        b2PolygonShape box;
        b2Transform place;
        b2AABB bounds;
        /// Made at the first step, when the node has been put in its place.
        int32 proxy = b2_nullNode;
        /// The serials of what it overlapped at the last step, in order.
        std::vector<uint64_t> overlaps;
    };

    /// Gathers what the shape overlaps in one tree.
    struct Query {
        World& world;
        const b2DynamicTree& tree;
        Shape& shape;
        std::vector<uint64_t>& found;

        bool QueryCallback(int32 proxy) {
            Shape& other = *static_cast<Shape*>(tree.GetUserData(proxy));
            if (world.CanTouch(shape, other) &&
                b2TestOverlap(&shape.Geometry(), 0, &other.Geometry(), 0, shape.place, other.place)) {
                found.push_back(other.serial);
                if (!std::ranges::binary_search(shape.overlaps, other.serial)) {
                    world.contacts.emplace_back(*shape.collider, *other.collider);
                }
            }
            return true;
        }
    };

    /// Both sides must touch the other's group, unless one touches nothing; two that touch each other are paired by
    /// the one that came first.
    static bool CanTouch(const Shape& shape, const Shape& other) {
        if (&shape == &other) return false;
        if (other.touches == 0) return true;
        return other.Touches(shape) && shape.serial < other.serial;
    }

    void Follow(Shape& shape) {
        const Collider& collider = *shape.collider;
        const Transform place = collider.GetNode().WorldTransform();
        const Vec2 scale{Length(place.right), Length(place.up)};
        if (collider.radius > 0) {
            shape.circle.m_radius = collider.radius * std::max(scale.x, scale.y);
        } else {
            shape.box.SetAsBox(collider.box.x * scale.x / 2, collider.box.y * scale.y / 2);
        }
        const Vec2 center = place.Point(collider.offset);
        shape.place.Set({center.x, center.y}, std::atan2(place.right.y, place.right.x));
        shape.Geometry().ComputeAABB(&shape.bounds, shape.place, 0);
        b2DynamicTree& tree = trees[shape.group];
        if (shape.proxy == b2_nullNode) {
            shape.proxy = tree.CreateProxy(shape.bounds, &shape);
        } else {
            tree.MoveProxy(shape.proxy, shape.bounds, {0, 0});
        }
    }

    void FindContacts(Shape& shape) {
        found.clear();
        for (size_t group = 0; group < groups.size(); ++group) {
            if ((shape.touches & (1u << group)) == 0) continue;
            Query query{*this, trees[group], shape, found};
            trees[group].Query(&query, shape.bounds);
        }
        std::ranges::sort(found);
        std::swap(shape.overlaps, found);  // The old list's memory serves the next shape.
    }

    size_t GroupIndex(const std::string& group) {
        const auto index = static_cast<size_t>(std::ranges::find(groups, group) - groups.begin());
        if (index >= mostGroups) throw std::logic_error("there are too many collider groups");
        if (index == groups.size()) groups.push_back(group);
        return index;
    }

    std::vector<std::unique_ptr<Shape>> shapes;
    std::unordered_map<const Collider*, size_t> byCollider;
    uint64_t nextSerial = 0;
    std::vector<std::string> groups;
    std::array<b2DynamicTree, mostGroups> trees;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts;
    std::vector<uint64_t> found;
};

Physics::Physics() : world(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
    world->Add(collider);
}

void Physics::Remove(Collider& collider) {
    world->Remove(collider);
}

void Physics::Step() {
    world->Step();
}

}  // namespace ember
