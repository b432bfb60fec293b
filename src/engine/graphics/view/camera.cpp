/*
 * Draws the scene again inside a view's rectangle, by swapping the list's projection for one
 * nested pass and then restoring it.
 */
#include "engine/graphics/view/camera.h"

#include <stdexcept>

#include "engine/core/lifetime.h"
#include "engine/scene/scene.h"

namespace ember {

void Camera::OnBound() {
    // `CameraView::Draw` divides by it.
    if (height <= 0) throw std::invalid_argument("a camera's height must be above 0");
}

void CameraView::Draw(DrawList& list, const DrawState& state) {
    if (drawing || !camera || !camera->IsRunning()) return;
    // A rectangle 400 high and a camera height of 10 give a zoom of 40; a camera at x = 3 then
    // shifts the world 120 left.
    const float zoom = state.rect.Size().y / camera->height;
    const Vec2 shift = state.rect.Center() - camera->GetNode().WorldPosition() * zoom;

    const DrawList::Projection outer = list.projection;
    list.projection = outer.Within(state.world.Bounds(state.rect));
    list.projection.toPixels = outer.toPixels * state.world * Transform::From(shift, 0, Vec2(zoom));
    drawing = true;  // A view that stands in the world would otherwise show itself without end.
    pass.Draw(App<Scene>().Root(), list, SortingLayer::UI, Tint(state).a);
    drawing = false;
    list.projection = outer;
}

}  // namespace ember
