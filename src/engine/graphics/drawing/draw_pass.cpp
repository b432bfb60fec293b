/*
 * Flattens a node tree into graphics sorted from back to front and hands them to a draw list.
 * Gather resets the buffers and runs Visit, which passes the scope down by value, so a branch
 * cannot affect its siblings. Items hold what to draw, while places hold sort keys that point into
 * them by index; Draw and Order both read the items through the sorted places.
 */
#include "engine/graphics/drawing/draw_pass.h"

#include <algorithm>

#include "engine/core/lifetime.h"
#include "engine/graphics/immediate/immediate_mode.h"
#include "engine/graphics/view/view.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

struct MainDrawing {
    DrawPass pass;
    DrawList list;
};

/// By more than its own size, which leaves room for whatever overhangs it.
bool IsFarOutsideClip(const DrawScope& scope) {
    if (!scope.clip || scope.state.rect.IsEmpty()) return false;
    const Rect own = scope.state.world.Bounds(scope.state.rect);
    // A node spanning 0 to 10 is tested as -10 to 20.
    return !scope.clip->Overlaps({own.min - own.Size(), own.max + own.Size()});
}

}  // namespace

void DrawPass::Draw(const Node& root, DrawList& list, SortingLayer last, float alpha) {
    Gather(root, last, alpha);
    const DrawList::Projection whole = list.projection;
    for (const Place& place : places) {
        const Item& item = items[place.item];
        list.projection = item.clip ? whole.Within(*item.clip) : whole;
        item.graphic->Draw(list, item.state);
    }
    list.projection = whole;
}

std::vector<DrawPass::Item> DrawPass::Order(const Node& root, SortingLayer last, float alpha) {
    Gather(root, last, alpha);
    std::vector<Item> ordered;
    for (const Place& place : places) ordered.push_back(items[place.item]);
    return ordered;
}

void DrawPass::Gather(const Node& root, SortingLayer last, float alpha) {
    lastLayer = last;
    items.clear();
    places.clear();
    Visit(root, {.state = {.alpha = alpha}});
    // Equal sorting falls back on the item index, so what was visited first lies behind: a parent
    // behind its children.
    std::ranges::sort(places);
}

void DrawPass::Visit(const Node& node, DrawScope scope) {
    scope.state.world = scope.state.world * node.LocalTransform();
    scope.state.rect = node.LocalRect();
    if (node.scale == Vec2(1 / pixelsPerUnit)) scope.state.pixel = 1;
    scope.sorting = node.sorting.value_or(scope.sorting);
    // The flag still comes from the parent here, so it must be read before the next line clears
    // it.
    if (scope.cullsChildren && IsFarOutsideClip(scope)) return;
    scope.sortsByHeight = scope.cullsChildren = false;
    for (const auto& component : node.Components()) {
        if (component->IsEnabled()) component->AdjustDrawing(scope);
    }
    // Ends the whole branch, even where a descendant names a lower layer of its own.
    if (scope.state.alpha <= 0 || scope.sorting.layer > lastLayer) return;

    for (const auto& component : node.Components()) {
        if (Graphic* graphic = component->IsEnabled() ? component->AsGraphic() : nullptr) {
            places.push_back({scope.sorting, items.size()});
            items.push_back({graphic, scope.state, scope.clip});
        }
    }
    if (scope.sortsByHeight) return VisitByHeight(node, scope);
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Visit(*child, scope);
    }
}

void DrawPass::VisitByHeight(const Node& parent, const DrawScope& scope) {
    // Nested sorters share this stack: each works above `first` and shrinks it back before
    // returning. Growth may move the storage, hence indices instead of iterators. Heights 5 and 2
    // are stored as -5 and -2, so the higher child comes first.
    const size_t first = heights.size();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).IsActive()) heights.emplace_back(-parent.Child(i).LocalPosition().y, i);
    }
    std::ranges::sort(std::span(heights).subspan(first));
    for (size_t i = first; i < heights.size(); ++i) Visit(parent.Child(heights[i].second), scope);
    heights.resize(first);
}

const DrawList& BuildDrawList() {
    auto& [pass, list] = App<MainDrawing>();
    list.Begin(App<View>().PixelSize(), App<View>().WorldRect());
    pass.Draw(App<Scene>().Root(), list);
    if (ImmediateMode* immediate = FindApp<ImmediateMode>()) immediate->Draw(list);
    return list;
}

}  // namespace ember
