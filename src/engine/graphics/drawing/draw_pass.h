#pragma once

#include <vector>

#include "engine/graphics/drawing/draw_list.h"
#include "engine/graphics/graphic.h"

namespace ember {

/// Walks a tree and draws its graphics from back to front. It keeps its memory from one frame to the next.
class DrawPass {
public:
    /// A graphic as it is about to be drawn: `clip` is in the world.
    struct Item {
        Graphic* graphic;
        DrawState state;
        std::optional<Rect> clip;
    };

    /// Leaves out the branches that are sorted in front of `lastLayer`.
    void Draw(const Node& root, DrawList& list, SortingLayer lastLayer = SortingLayer::System, float alpha = 1);
    /// What `Draw` would hand to the graphics, from back to front, without drawing.
    std::vector<Item> Order(const Node& root, SortingLayer lastLayer = SortingLayer::System, float alpha = 1);

private:
    struct Place {
        Sorting sorting;
        size_t item;

        auto operator<=>(const Place&) const = default;
    };

    /// Finds what to draw, and sorts it.
    void Gather(const Node& root, SortingLayer last, float alpha);
    void Visit(const Node& node, DrawScope scope);
    void VisitByHeight(const Node& parent, const DrawScope& scope);

    std::vector<Item> items;
    std::vector<Place> places;
    /// A stack of the children being visited by height, as minus their height and their index.
    std::vector<std::pair<float, size_t>> heights;
    SortingLayer lastLayer = SortingLayer::System;
};

/// Draws the scene as the main view sees it, with immediate-mode drawing on top. The list lasts until the next call.
const DrawList& BuildDrawList();

}  // namespace ember
