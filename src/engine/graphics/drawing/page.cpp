/*
 * Keeps one span of changed rows, widened to cover each new change; equal ends mean that nothing
 * is pending.
 */
#include "engine/graphics/drawing/page.h"

#include <algorithm>

namespace ember {

void PaintedPage::MarkChanged(int firstRow, int endRow) {
    const bool unchanged = changedFirst == changedEnd;
    changedFirst = unchanged ? firstRow : std::min(changedFirst, firstRow);
    changedEnd = unchanged ? endRow : std::max(changedEnd, endRow);
}

}  // namespace ember
