#include "engine/scene/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace ember {

Wait Seconds(float seconds) {
    // The allowance keeps 0.1f, which is a hair over a tenth, from costing a seventh frame.
    const double frames = std::ceil(static_cast<double>(seconds) * Time::framesPerSecond - 1e-3);
    return {Wait::Phase::Frame, std::max(1, Truncate<int>(frames))};
}

bool Routine::Resume() {
    promise_type& promise = frame.promise();
    do {
        if (promise.inner.frame && promise.inner.Resume()) return true;
        promise.inner = {};
        frame.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
    } while (promise.inner.frame);
    return !frame.done();
}

const Wait& Routine::Awaited() const {
    const promise_type& promise = frame.promise();
    return promise.inner.frame ? promise.inner.Awaited() : promise.wait;
}

}  // namespace ember
