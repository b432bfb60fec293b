/*
 * Sizes and places the children of rows, columns and grids. MarkDirty queues a layout, and Flush
 * rebuilds the queued ones in rounds. Rebuild runs the steps in a fixed order, since each needs
 * the sizes that the one before has settled. y grows upwards, so columns and grids fill from the
 * top edge down.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/lifetime.h"

namespace ember {
namespace {

/// Layouts whose sizes depend on each other in a circle go on in the next frame, and do not hang this one.
constexpr int mostRounds = 16;

bool Stretches(const Node& node, int axis) {
    return node.anchorMin[axis] != node.anchorMax[axis];
}

void PlaceCorner(Node& node, Vec2 bottomLeft) {
    // A node's position is that of its pivot: 40 wide with a pivot of 0.5 and its left edge at 10,
    // it goes to 30.
    node.SetLocalPosition(bottomLeft + node.pivot * node.Size());
}

float Gaps(size_t count) {
    // The test for 0 matters because count is unsigned and 0 - 1 would wrap to a huge number.
    return count > 0 ? static_cast<float>(count - 1) : 0;
}

}  // namespace

void LayoutGroup::AdjustDrawing(DrawScope& scope) const {
    scope.cullsChildren = true;
}

void LayoutGroup::OnEnable() {
    // Flush drops a layout that is not running but leaves it dirty. Without this reset, MarkDirty
    // would then ignore it for good.
    dirty = false;
    MarkDirty();
}

void LayoutGroup::MarkDirty() {
    if (dirty || arranging || !IsRunning()) return;
    dirty = true;
    App<LayoutQueue>().waiting.emplace_back(this);
}

void LayoutGroup::Rebuild() {
    dirty = false;
    // Until this is cleared, MarkDirty does nothing, so changes made by the rebuild itself do not
    // queue the layout again.
    arranging = true;
    std::vector<Node*> children;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActiveSelf() && !Ignores(*child)) children.push_back(child.get());
    }
    SizeChildren(children);
    for (const Node* child : children) {
        // Inner layouts go first, because fitting may change the sizes that Measure is about to
        // read.
        if (LayoutGroup* inner = child->Get<LayoutGroup>(); inner && inner->dirty) inner->Rebuild();
    }
    const Vec2 measured = Measure(children);
    FitAround(measured);
    // Fitting may have changed the inner room, so children that take their size from it are sized
    // again.
    SizeChildren(children);

    // With 200 of room, 120 measured and a share of 0.5, the block starts 40 in. On a fitted axis
    // nothing is left over to share.
    const Vec2 corner = Inner().min + (Inner().Size() - measured) * align.share;
    Place(children, {corner, corner + measured});
    arranging = false;
}

void LayoutGroup::FitAround(Vec2 measured) {
    if (fit == TextFit::None) return;
    const Vec2 size = GetNode().Size();
    GetNode().SetSize({Fits(0) ? measured.x + padding.left + padding.right : size.x,
                       Fits(1) ? measured.y + padding.top + padding.bottom : size.y});
}

Rect LayoutGroup::Inner() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

bool LayoutGroup::Fits(int axis) const {
    return fit == TextFit::Both || fit == (axis == 0 ? TextFit::Width : TextFit::Height);
}

bool LineLayout::Ignores(const Node& child) const {
    return Stretches(child, along);
}

void LineLayout::SizeChildren(std::span<Node* const> children) const {
    for (Node* child : children) {
        if (!Stretches(*child, across)) continue;
        Vec2 size = child->Size();
        size[across] = Inner().Size()[across];
        child->SetSize(size);
    }
}

Vec2 LineLayout::Measure(std::span<Node* const> children) const {
    Vec2 size{0, 0};
    size[along] = spacing * Gaps(children.size());
    for (const Node* child : children) {
        size[along] += child->Size()[along];
        // A stretched child got its size from this layout; counting it would keep a fitted layout
        // from ever shrinking.
        if (!Stretches(*child, across)) size[across] = std::max(size[across], child->Size()[across]);
    }
    return size;
}

void LineLayout::Place(std::span<Node* const> children, const Rect& block) const {
    const Rect inner = Inner();
    float used = 0;
    for (Node* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = inner.min + (inner.Size() - size) * align.share;
        // In a column whose top is at 100, with children 30 high and a spacing of 10, the corners
        // lie at 70 and 30.
        corner[along] = along == 0 ? block.min.x + used : block.max.y - used - size.y;
        PlaceCorner(*child, corner);
        used += size[along] + spacing;
    }
}

void GridLayout::OnBound() {
    if (cell.x <= 0 || cell.y <= 0 || cell.x + spacing.x <= 0)
        throw std::invalid_argument("a grid's cell needs a size");
}

bool GridLayout::Ignores(const Node& child) const {
    return Stretches(child, 0) || Stretches(child, 1);
}

void GridLayout::SizeChildren(std::span<Node* const> children) const {
    for (Node* child : children) child->SetSize(cell);
}

int GridLayout::ColumnCount() const {
    // One spacing is added because the last column has none after it: 320 wide, with cells of 100
    // and a spacing of 10, gives 330 / 110 = 3. At least 1, since Measure and Place divide by it.
    return columns > 0 ? columns : std::max(1, Truncate<int>((Inner().Size().x + spacing.x) / (cell.x + spacing.x)));
}

Vec2 GridLayout::Measure(std::span<Node* const> children) const {
    const auto across = static_cast<size_t>(ColumnCount());
    // Rounds up: 7 children in 3 columns make 3 rows, and no children make none.
    const size_t down = (children.size() + across - 1) / across;
    return Vec2(across, down) * cell + Vec2{Gaps(across), Gaps(down)} * spacing;
}

void GridLayout::Place(std::span<Node* const> children, const Rect& block) const {
    const auto across = static_cast<size_t>(ColumnCount());
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 offset = Vec2(i % across, i / across) * (cell + spacing);
        PlaceCorner(*children[i], {block.min.x + offset.x, block.max.y - offset.y - cell.y});
    }
}

void LayoutQueue::Flush() {
    for (int round = 0; round < mostRounds && !waiting.empty(); ++round) {
        // Takes the whole list first, so layouts marked during this round join a new list for the
        // next one and do not disturb the loop.
        for (const Ref<LayoutGroup>& layout : std::exchange(waiting, {})) {
            if (layout && layout->dirty && layout->IsRunning()) layout->Rebuild();
        }
    }
}

void RebuildLayout(Node& node) {
    // Goes from the innermost layouts outwards and rebuilds each one whether it is dirty or not.
    for (const auto& child : node.Children()) RebuildLayout(*child);
    if (LayoutGroup* layout = node.Get<LayoutGroup>()) layout->Rebuild();
}

}  // namespace ember
