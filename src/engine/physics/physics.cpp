/*
 * Mirrors the registered colliders as sensor bodies in a Box2D world and reports new overlaps to
 * their nodes. Each step moves the bodies to their nodes, lets Box2D collect contacts through
 * BeginContact, and only then calls the handlers. Bodies are made lazily in Follow and destroyed
 * in Remove, and nothing flows back from Box2D to a node's position.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/physics/collider.h"

namespace ember {
namespace {

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// In place, since a new fixture would report every standing overlap again.
void Resize(b2Shape& shape, const Collider& collider, Vec2 scale) {
    if (shape.GetType() == b2Shape::e_circle) {
        // A circle cannot be stretched, so the larger scale counts: radius 2 under scale (1, 3)
        // becomes 6.
        shape.m_radius = collider.radius * std::max(scale.x, scale.y);
    } else {
        // SetAsBox takes half extents, hence the division by 2.
        static_cast<b2PolygonShape&>(shape).SetAsBox(collider.box.x * scale.x / 2, collider.box.y * scale.y / 2);
    }
}

/// An earlier contact of the same step may have ended either side.
void Report(Collider& to, Collider& other) {
    Node& node = to.GetNode();
    // The size and the active state are read again on each turn, since a handler may change the
    // components or switch the node off.
    for (size_t i = 0; i < node.Components().size() && node.IsActive(); ++i) {
        node.Components()[i]->OnTriggerEnter(other);
    }
}

}  // namespace

class Physics::World final : b2ContactListener {
public:
    World() { world.SetContactListener(this); }

    void Add(Collider& collider) { shapes.push_back({collider}); }

    // The collider must have been added before. One removed before its first step has no body yet.
    void Remove(Collider& collider) {
        const auto shape = std::ranges::find(shapes, Ref(collider), &Shape::collider);
        if (shape->body) world.DestroyBody(shape->body);
        shapes.erase(shape);
    }

    void Step() {
        for (Shape& shape : shapes) Follow(shape);
        world.Step(0, 0, 0);  // With no time to integrate, a step only updates the contacts.
        // Reported afterwards, since the handlers make and destroy colliders.
        for (const auto& [first, second] : std::exchange(contacts, {})) {
            if (!first->IsRunning() || !second->IsRunning()) continue;
            Report(*first, *second);
            Report(*second, *first);
        }
    }

private:
    struct Shape {
        Ref<Collider> collider;
        /// Made at the first step, when the node has been put in its place.
        b2Body* body = nullptr;
    };

    // Runs inside world.Step, when Box2D allows no bodies to be made or destroyed, so the pair is
    // only noted.
    void BeginContact(b2Contact* contact) override {
        contacts.emplace_back(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
    }

    void Follow(Shape& shape) {
        const Transform place = shape.collider->GetNode().WorldTransform();
        const Vec2 scale{Length(place.right), Length(place.up)};
        if (!shape.body) shape.body = MakeBody(*shape.collider);
        // The resize comes before SetTransform, which refreshes Box2D's bounding boxes from the
        // shape's current size.
        Resize(*shape.body->GetFixtureList()->GetShape(), *shape.collider, scale);
        // The offset goes into the body's position, turned and scaled with the node, so the shape
        // itself stays centered on its body.
        const Vec2 center = place.Point(shape.collider->offset);
        shape.body->SetTransform({center.x, center.y}, std::atan2(place.right.y, place.right.x));
    }

    /// Box2D looks for a contact only when one side is dynamic and awake.
    b2Body* MakeBody(Collider& collider) {
        b2BodyDef definition;
        definition.type = collider.touches.empty() ? b2_kinematicBody : b2_dynamicBody;
        definition.allowSleep = false;
        b2Body* body = world.CreateBody(&definition);
        AddFixture(*body, collider);
        return body;
    }

    void AddFixture(b2Body& body, Collider& collider) {
        // Both shapes are placeholders without a size, which Follow sets before the world steps.
        // CreateFixture clones the shape, so locals will do.
        const b2CircleShape circle;
        b2PolygonShape box;
        box.SetAsBox(0, 0);
        b2FixtureDef fixture;
        fixture.shape = collider.radius > 0 ? static_cast<const b2Shape*>(&circle) : &box;
        fixture.isSensor = true;
        fixture.filter = FilterOf(collider);
        // ColliderOf turns this address back into the collider. It must stay valid until Remove
        // destroys the body.
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        body.CreateFixture(&fixture);
    }

    b2Filter FilterOf(const Collider& collider) {
        b2Filter filter;
        filter.categoryBits = GroupBit(collider.group);
        // Without touches the default mask stays, which accepts every group and leaves the choice
        // to the other side's mask.
        if (!collider.touches.empty()) filter.maskBits = 0;
        for (const std::string& group : collider.touches) filter.maskBits |= GroupBit(group);
        return filter;
    }

    uint16 GroupBit(const std::string& group) {
        const auto index = static_cast<size_t>(std::ranges::find(groups, group) - groups.begin());
        // Box2D's category has 16 bits, one for each group in order of first use: the third group
        // gets 1 << 2, which is 4, and a 17th throws.
        if (index >= 16) throw std::logic_error("there are too many collider groups");
        if (index == groups.size()) groups.push_back(group);
        return static_cast<uint16>(1 << index);
    }

    b2World world{{0, 0}};
    std::vector<Shape> shapes;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts;
    std::vector<std::string> groups;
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
