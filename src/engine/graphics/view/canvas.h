#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The root of an interface. Its node fills the view, and its descendants count in canvas pixels.
class Canvas : public Component {
protected:
    void OnBound() override;
    void OnCreate() override;
};

}  // namespace ember
