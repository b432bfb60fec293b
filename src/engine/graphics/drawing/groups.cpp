/*
 * Adjusts the scope handed down the tree: fading multiplies and clips intersect, so nested groups
 * add up, while height sorting is just a flag.
 */
#include "engine/graphics/drawing/groups.h"

#include "engine/graphics/graphic.h"

namespace ember {

void CanvasGroup::AdjustDrawing(DrawScope& scope) const {
    scope.state.alpha *= alpha;
}

void Clipper::AdjustDrawing(DrawScope& scope) const {
    const Rect own = scope.state.world.Bounds(scope.state.rect);
    scope.clip = scope.clip ? scope.clip->Intersection(own) : own;
}

void HeightSorter::AdjustDrawing(DrawScope& scope) const {
    scope.sortsByHeight = true;
}

}  // namespace ember
