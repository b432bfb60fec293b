#pragma once

#include "engine/graphics/view/view.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace ember {

/// Adds a pointer to an engine fixture. Points are canvas pixels from the centre, and each step takes a frame.
template <class Fixture = EngineTest>
class PointerTest : public Fixture {
protected:
    void MoveTo(Vec2 point) {
        App<Input>().MovePointer(App<View>().WorldToScreen(point / pixelsPerUnit));
        this->Frames(1);
    }
    void PressAt(Vec2 point) {
        MoveTo(point);
        App<Input>().Press();
        this->Frames(1);
    }
    void Release() {
        App<Input>().Release();
        this->Frames(1);
    }
    void TapAt(Vec2 point) {
        PressAt(point);
        Release();
    }
};

}  // namespace ember
