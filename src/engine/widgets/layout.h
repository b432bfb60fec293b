#pragma once

#include <span>
#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/scene/component.h"

namespace ember {

/// Places the shown children of its node, at the end of any frame in which they or the node have changed.
class LayoutGroup : public Component {
public:
    Insets padding;
    /// Where the children stand when there is room to spare.
    TextAlign align;
    /// The sides of the node that are set to hold the children exactly.
    TextFit fit = TextFit::None;

    /// Arranges the children now.
    void Rebuild();

    void AdjustDrawing(DrawScope& scope) const override;
    void OnResized() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

    FIELDS(Component, padding, align, fit)

protected:
    void OnEnable() override;

    /// Whether a child is left where it is, as a background is.
    virtual bool Ignores(const Node& child) const = 0;
    /// Gives the children the sizes that the layout decides.
    virtual void SizeChildren(std::span<Node* const> children) const = 0;
    virtual Vec2 Measure(std::span<Node* const> children) const = 0;
    /// `block` has the measured size.
    virtual void Place(std::span<Node* const> children, const Rect& block) const = 0;

    /// The node's rectangle inside the padding.
    Rect Inner() const;
    bool Fits(int axis) const;

private:
    friend class LayoutQueue;

    void MarkDirty();
    void FitAround(Vec2 measured);

    bool dirty = false;
    bool arranging = false;
};

/// Children in one line. One that is anchored to stretch across the line fills it; one stretched along it is ignored.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;

    FIELDS(LayoutGroup, spacing)

protected:
    explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

private:
    bool Ignores(const Node& child) const override;
    void SizeChildren(std::span<Node* const> children) const override;
    Vec2 Measure(std::span<Node* const> children) const override;
    void Place(std::span<Node* const> children, const Rect& block) const override;

    int along;
    int across;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children of one size, in reading order. One that is anchored to stretch is ignored.
class GridLayout : public LayoutGroup {
public:
    Vec2 cell{100, 100};
    Vec2 spacing{0, 0};
    /// 0: as many as fit.
    int columns = 0;

    FIELDS(LayoutGroup, cell, spacing, columns)

protected:
    void OnBound() override;

private:
    bool Ignores(const Node& child) const override;
    void SizeChildren(std::span<Node* const> children) const override;
    Vec2 Measure(std::span<Node* const> children) const override;
    void Place(std::span<Node* const> children, const Rect& block) const override;
    int ColumnCount() const;
};

/// The layouts that wait to be rebuilt: `App<LayoutQueue>()`.
class LayoutQueue {
public:
    /// Rebuilds them all. `Application` does so at the end of each frame.
    void Flush();

private:
    friend class LayoutGroup;
    std::vector<Ref<LayoutGroup>> waiting;
};

/// Rebuilds every layout at or below `node` now, the innermost first.
void RebuildLayout(Node& node);

}  // namespace ember
