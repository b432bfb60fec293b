#include "battle/effects/eff.h"

#include "engine/core/clock.h"
#include "foundation/foundation.h"

namespace ember {

Routine CountDown(float& remaining) {
    while (remaining > 0) {
        remaining -= Time::stepLength;
        co_await NextStep();
    }
}

void Eff::Play() {
    StopRoutines();
    StartRoutine(OnPlay(duratition));
}

Routine Eff::OnPlay(float remaining) {
    // Five steps leave a hair of 0.1 s in single precision, which is not worth a sixth.
    remaining -= 1e-6f;
    co_await CountDown(remaining);
    Destroy();
}

void AutoDestroy::OnCreate() {
    ExtendFun::DelayDoSecond(*this, time, [this] { Destroy(); });
}

}  // namespace ember
