/*
 * Takes percentages of 64-bit amounts, builds rich-text tags and turns a child's index into a
 * scroll position. Amounts are multiplied in single precision and truncated back to whole numbers.
 * The scroll position reports an unsuitable list through `_QelLog`, which in turn colours its
 * lines with `AddColor`.
 */
#include "foundation/utilities/expand.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_rect.h"
#include "foundation/utilities/qel_log.h"

namespace ember {
namespace {

float Share(uint64_t value, float percentage) {
    return percentage / 100 * static_cast<float>(value);
}

/// Rounded half to even.
int ChannelByte(float channel) {
    return Truncate<uint8_t>(std::nearbyint(channel * 255));
}

/// The layout that lines up the children along the one axis on which the list scrolls, if all of that is so.
const LineLayout* LineOf(const ScrollRect& list) {
    if (!list.viewport || !list.content || list.content->ChildCount() == 0) return nullptr;
    // Scrolling both ways, or neither, leaves no single axis to measure along.
    if (list.vertical == list.horizontal) return nullptr;
    if (list.vertical) return list.content->Get<ColumnLayout>();
    return list.content->Get<RowLayout>();
}

}  // namespace

uint64_t _Expand::Amend(uint64_t value, float percentage) {
    const float share = Share(value, percentage);
    // -50 percent of 100 becomes 2^64 - 50, and adding that to 100 wraps round to 50.
    return share < 0 ? static_cast<uint64_t>(Truncate<int64_t>(share)) : Truncate<uint64_t>(share);
}

uint64_t _Expand::Times(uint64_t value, float factor) {
    return Truncate<uint64_t>(static_cast<float>(value) * factor);
}

uint64_t _Expand::Amended(uint64_t value, float percentage) {
    const float share = Share(value, percentage);
    // Only the share passes through a float, so at 0 percent even a huge value stays exact. -200
    // percent of 50 gives an amount of 100, and the subtraction stops at 0.
    const auto amount = Truncate<uint64_t>(std::abs(share));
    return share < 0 ? SaturatingSub(value, amount) : SaturatingAdd(value, amount);
}

std::string _Expand::AddColor(std::string_view text, Color color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b), text);
}

std::string _Expand::AddSize(std::string_view text, int size) {
    return fmt::format("<size=#{0}>{1}</size>", size, text);
}

float _Expand::GetScrollViewNormalizedPositionOnlyOne(const ScrollRect& scrollRect, int currentChildIndex, bool inverse,
                                                      float pixelOffset) {
    const LineLayout* line = LineOf(scrollRect);
    if (!line) {
        _QelLog::Error(scrollRect.GetNode().id, "not a filled list that scrolls along its layout");
        return inverse ? 1 : 0;
    }
    const int axis = scrollRect.vertical ? 1 : 0;
    const float range = scrollRect.content->Size()[axis] - scrollRect.viewport->Size()[axis];
    // Children 100 long with a spacing of 10 put child 3 at 330. Over a range of 1320 that gives
    // 0.25, or 0.75 when inverse.
    const float start =
        (scrollRect.content->Child(0).Size()[axis] + line->spacing) * static_cast<float>(currentChildIndex);
    // With a positive range, a positive `pixelOffset` lowers the result in a vertical list and
    // raises it in a horizontal one.
    const float offset = scrollRect.vertical ? pixelOffset : -pixelOffset;
    return std::clamp(inverse ? 1 - (start + offset) / range : (start - offset) / range, 0.0f, 1.0f);
}

}  // namespace ember
