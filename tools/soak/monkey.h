#pragma once

#include "driver/driver.h"
#include "engine/core/random.h"

namespace ember {

/// A player with no plan: taps on whatever takes a tap, taps anywhere at all, and drags.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver(driver), random(seed) {}

    /// Takes over from another player.
    void Wake();
    /// One tap, and now and then a drag before it. Throws when nothing has been within reach for a minute.
    void Tap();

private:
    Vec2 AnyPoint();
    /// The centre of one of the nodes that a tap would reach now.
    std::optional<Vec2> AnyTarget();

    Driver& driver;
    Random random;
    double lastTargetTime = 0;
};

}  // namespace ember
