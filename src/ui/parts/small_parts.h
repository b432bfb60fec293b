#pragma once

#include <string_view>

#include "engine/graphics/animation/animator.h"
#include "engine/input/pointer_target.h"
#include "engine/widgets/layout.h"
#include "foundation/presentation/game_component.h"
#include "foundation/utilities/qel_log.h"

namespace ember {

/// Tells its button's animator when the button is pressed and let go.
class UI_anim_Bt : public GameComponent, public PointerTarget {
public:
    Ref<Animator> anim;

    bool StopsPointer() const override { return false; }
    void OnPointerDown(const PointerEvent&) override { Trigger("Pressed"); }
    void OnPointerUp(const PointerEvent&) override { Trigger("Normal"); }

private:
    void OnStart() override { anim = Get<Animator>(); }
    void Trigger(std::string_view name) const {
        if (anim) anim->SetTrigger(name);
    }
};

/// Lays a rectangle out once, when it starts.
class ContentSizeFitter : public GameComponent {
public:
    OptionalRef<Node> rect;

    FIELDS(GameComponent, rect)

    void GetRect() { rect = GetNode(); }

private:
    void OnStart() override {
        if (_QelLog::IsNotNull(rect)) RebuildLayout(*rect);
    }
};

}  // namespace ember
