/*
 * Sizes a sprite and lays it out so that its pivot falls on the node's origin.
 */
#include "engine/graphics/drawing/sprite_renderer.h"

#include <algorithm>

#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_list.h"
#include "engine/graphics/view/view.h"

namespace ember {

void SpriteRenderer::Draw(DrawList& list, const DrawState& state) {
    if (!sprite) return;
    Vec2 size = state.rect.IsEmpty() ? sprite->size * state.pixel : state.rect.Size();
    if (cover) {
        const Vec2 growth = App<View>().CanvasSize() * state.pixel / size;
        // One factor for both axes keeps the proportions, and the 1 prevents shrinking: growths of
        // 0.8 and 1.5 give 1.5.
        size *= std::max({1.0f, growth.x, growth.y});
    }
    const Rect rect{-sprite->pivot * size, (1.0f - sprite->pivot) * size};
    list.AddSprite(sprite, state.world, rect, Tint(state), additive ? Blend::Additive : Blend::Normal);
}

}  // namespace ember
