#pragma once

#include "engine/widgets/control.h"

namespace ember {

/// Calls its handlers when it is tapped: `button->onClick.Add(this, [this] { ... })`.
class Button : public Control {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsUsable()) onClick();
    }
};

}  // namespace ember
