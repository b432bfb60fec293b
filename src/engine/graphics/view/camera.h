#pragma once

#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/graphic.h"

namespace ember {

/// A second look at the world, centred on its node. It sees the layers behind the canvas.
class Camera : public Component {
public:
    /// Of what it sees, in world units.
    float height = 10;

    FIELDS(Component, height)

protected:
    void OnBound() override;
};

/// Fills its rectangle with what a camera sees, for as long as that camera is running.
class CameraView : public Graphic {
public:
    OptionalRef<Camera> camera;

    void Draw(DrawList& list, const DrawState& state) override;

    FIELDS(Graphic, camera)

private:
    DrawPass pass;
    bool drawing = false;
};

}  // namespace ember
