#include "engine/graphics/view/canvas.h"

#include "engine/core/lifetime.h"
#include "engine/graphics/view/view.h"

namespace ember {

void Canvas::OnBound() {
    Node& node = GetNode();
    node.scale = Vec2(1 / pixelsPerUnit);
    node.SetSize(App<View>().CanvasSize());
    if (!node.sorting) node.sorting = Sorting{SortingLayer::Canvas};
}

void Canvas::OnCreate() {
    // A canvas that code adds was never bound, and one that began hidden has missed the resizes so far.
    OnBound();
    App<View>().resized.Add(this, [this] { GetNode().SetSize(App<View>().CanvasSize()); });
}

}  // namespace ember
