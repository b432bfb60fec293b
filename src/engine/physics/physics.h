#pragma once

#include <memory>

namespace ember {

class Collider;

/// Finds where the running colliders begin to overlap. Nothing is pushed: the nodes alone decide where things are.
class Physics {
public:
    Physics();
    ~Physics();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step();

private:
    class World;
    std::unique_ptr<World> world;
};

}  // namespace ember
