/*
 * Checks Segment::Crosses from both sides, since the answer must not depend on which segment is
 * asked.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(SegmentTest, CrossesOnlyWhereEachPassesFromOneSideOfTheOtherToTheOther) {
    const Segment across{{0, 0}, {10, 10}};
    // Touching is not crossing: (5, 5) lies on the diagonal itself, so a segment that ends there
    // never reaches the far side.
    const struct {
        const char* what;
        Segment other;
        bool crosses;
    } cases[] = {
        {"an X", {{0, 10}, {10, 0}}, true},       {"short of it", {{0, 10}, {4, 6.5f}}, false},
        {"beside it", {{1, 0}, {11, 10}}, false}, {"ending on it", {{0, 10}, {5, 5}}, false},
        {"along it", {{2, 2}, {8, 8}}, false},    {"beyond its end, on its line", {{11, 11}, {20, 20}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(across.Crosses(c.other), c.crosses) << c.what;
        EXPECT_EQ(c.other.Crosses(across), c.crosses) << c.what << ", the other way";
    }
}

}  // namespace
}  // namespace ember
