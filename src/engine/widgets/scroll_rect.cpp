/*
 * Scrolls by moving the content inside the viewport. The offset is not stored but read back from
 * where the content stands, and SetOffset is where it changes. A drag sets it directly while
 * OnFrame measures the speed; with no drag, Coast spends that speed, the wheel's glide and any
 * overscroll, a share in each frame. Limits come from node sizes, so Coast and the jumps asked for
 * by callers flush the LayoutQueue first.
 */
#include "engine/widgets/scroll_rect.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/input/hit_test.h"
#include "engine/widgets/layout.h"

namespace ember {
namespace {

/// Offsets count downward, and the canvas upward.
constexpr Vec2 flipY{1, -1};

// In canvas pixels.
constexpr float wheelStep = 130;
constexpr float longestOverscroll = 160;
constexpr float shortestThumb = 48;
constexpr float restingSpeed = 6;

// The shares that are left after a frame.
constexpr float speedKept = 0.955f;
constexpr float speedKeptBeyondEnd = 0.55f;
constexpr float overscrollKept = 0.8f;
// A wheel step of 130 moves 36.4 in its first frame and leaves 93.6 for later ones.
constexpr float glideKept = 0.72f;

// `most` must not be negative, or std::clamp is undefined; MaxOffset ensures that.
Vec2 Limited(Vec2 offset, Vec2 most) {
    return {std::clamp(offset.x, 0.0f, most.x), std::clamp(offset.y, 0.0f, most.y)};
}

/// `v` shortened to a share of itself, or nothing once that would not show.
Vec2 Decayed(Vec2 v, float kept, float negligible = 0.1f) {
    return Length(v) > negligible ? v * kept : Vec2{0, 0};
}

}  // namespace

// Offset reads the content through its local transform, which is in the viewport's space only for
// a direct child.
void ScrollRect::OnBound() {
    if (content->Parent() != viewport.Get()) throw std::invalid_argument("the content must be a child of the viewport");
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = glide = {0, 0};
}

// A content top at y 340 under a view top at 300 gives 40. Multiplying by the two flags zeroes an
// axis that does not scroll.
Vec2 ScrollRect::Offset() const {
    const Rect view = viewport->LocalRect();
    const Rect held = content->LocalTransform().Bounds(content->LocalRect());
    return Vec2{view.min.x - held.min.x, held.max.y - view.max.y} * Vec2(horizontal, vertical);
}

Vec2 ScrollRect::MaxOffset() const {
    const Vec2 excess = content->Size() * content->scale - viewport->Size();
    return Vec2{std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)} * Vec2(horizontal, vertical);
}

// Does not limit the offset, since drags and coasting pass values beyond the ends.
void ScrollRect::SetOffset(Vec2 offset) {
    content->position -= (offset - Offset()) * flipY * Vec2(horizontal, vertical);
    PlaceThumb();
}

void ScrollRect::JumpTo(Vec2 offset) {
    velocity = glide = {0, 0};
    SetOffset(Limited(offset, MaxOffset()));
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Vec2 offset = Offset();
    const Vec2 most = MaxOffset();
    // Content that fits reads as (0, 1), its top left, which also avoids dividing by zero. With
    // 400 to scroll, a vertical offset of 100 reads 0.75.
    return {most.x > 0 ? offset.x / most.x : 0, most.y > 0 ? 1 - offset.y / most.y : 1};
}

void ScrollRect::SetNormalizedPosition(int axis, float share) {
    App<LayoutQueue>().Flush();
    Vec2 offset = Offset();
    // Here the share counts from the top or left. Not-a-number fails the test and gives 0, and
    // JumpTo cuts a share above 1.
    offset[axis] = share > 0 ? share * MaxOffset()[axis] : 0;
    JumpTo(offset);
}

void ScrollRect::ScrollIntoView(const Node& node) {
    App<LayoutQueue>().Flush();
    const Rect view = viewport->LocalRect();
    const Rect wanted = (viewport->WorldTransform().Inverse() * node.WorldTransform()).Bounds(node.LocalRect());
    Vec2 shift{0, 0};
    for (const int axis : {0, 1}) {
        // At most one term is nonzero for a node that fits the view. One spanning y -40 to 60 in a
        // view from 0 to 600 gives -40, which flipY turns into 40 further down.
        shift[axis] =
            std::max(wanted.max[axis] - view.max[axis], 0.0f) + std::min(wanted.min[axis] - view.min[axis], 0.0f);
    }
    JumpTo(Offset() + shift * flipY);
}

// Negated because the content follows the pointer: moving it right lowers the offset. Only
// differences count, as the grip cancels the origin.
Vec2 ScrollRect::PointerOffset(const PointerEvent& event) const {
    return -ScreenToLocal(*viewport, event.position) * flipY * Vec2(horizontal, vertical);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = glide = {0, 0};
    lastOffset = Offset();
    grip = lastOffset - PointerOffset(event);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const Vec2 wanted = grip + PointerOffset(event);
    const Vec2 inside = Limited(wanted, MaxOffset());
    const Vec2 beyond = wanted - inside;
    // Resistance grows with distance and never lets the overscroll reach 160: a pull of 40 beyond
    // the end shows about 18, and one of 320 shows 80.
    SetOffset(inside + beyond * (longestOverscroll / (Length(beyond) + 2 * longestOverscroll)));
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    // Starts from where the running glide would end, so quick wheel steps add up. Limiting the
    // target makes the glide stop at the ends.
    Vec2 target = Offset() + glide;
    target[vertical ? 1 : 0] -= event.delta.y * wheelStep;
    glide = Limited(target, MaxOffset()) - Offset();
    velocity = {0, 0};
}

void ScrollRect::OnFrame() {
    if (!dragging) return Coast();
    // Averaged, since the pointer does not report in every frame.
    velocity = Lerp(velocity, (Offset() - lastOffset) / Time::frameLength, 0.4f);
    lastOffset = Offset();
}

void ScrollRect::Coast() {
    // Content that was rebuilt in this frame has its old size until its layout has run.
    App<LayoutQueue>().Flush();
    const Vec2 glideLeft = Decayed(glide, glideKept);
    const Vec2 wanted = Offset() + velocity * Time::frameLength + glide - glideLeft;
    const Vec2 inside = Limited(wanted, MaxOffset());
    glide = glideLeft;
    // Limited returns an offset within range unchanged, so equality means that no end was passed.
    velocity = Decayed(velocity, wanted == inside ? speedKept : speedKeptBeyondEnd, restingSpeed);
    // The excess shrinks by a fifth per frame and becomes zero at 0.1 or less, which lands the
    // content exactly on its end.
    SetOffset(inside + Decayed(wanted - inside, overscrollKept));
}

void ScrollRect::PlaceThumb() {
    if (!thumb) return;
    const int axis = vertical ? 1 : 0;
    const float most = MaxOffset()[axis];
    thumb->SetActive(most >= 1);
    if (most < 1) return;

    const float track = thumb->Parent()->Size()[axis];
    const float view = viewport->Size()[axis];
    Vec2 size = thumb->Size();
    // `view + most` is the content's length: a track and view of 600 with 1800 to scroll give a
    // thumb of 150.
    size[axis] = std::max(shortestThumb, track * view / (view + most));
    thumb->SetSize(size);
    // Position 0 is mid-track, so that thumb travels from -225 to 225. The clamp keeps it on the
    // track during overscroll.
    thumb->position[axis] = (std::clamp(NormalizedPosition()[axis], 0.0f, 1.0f) - 0.5f) * (track - size[axis]);
}

}  // namespace ember
