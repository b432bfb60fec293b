/*
 * Checks that number conversions and arithmetic stop at the limits of their type, and that numbers
 * and enum names survive the way to text and back.
 */
#include "engine/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/enum_names.h"

namespace ember {
namespace {

constexpr uint64_t most = std::numeric_limits<uint64_t>::max();

TEST(Numbers, StopAtTheirLimitsInsteadOfWrapping) {
    EXPECT_EQ(Truncate<int>(-2.9f), -2);
    // This float is 2^31, one more than an int can hold.
    EXPECT_EQ(Truncate<int>(2147483648.0f), 2147483647);
    EXPECT_EQ(Truncate<uint64_t>(1e30f), most);
    EXPECT_EQ(Truncate<uint64_t>(-1.0f), 0u);
    EXPECT_EQ(Truncate<int>(NAN), 0);
    EXPECT_EQ(SaturatingAdd(most - 1, 5), most);
    EXPECT_EQ(SaturatingAdd(uint64_t{3}, -5), 0u);
    EXPECT_EQ(SaturatingSub(uint64_t{3}, most), 0u);
    EXPECT_EQ(SaturatingMul(most / 2, 3), most);
}

TEST(Numbers, AreWrittenAsAPersonWould) {
    EXPECT_EQ(ToText(15.0f), "15");
    EXPECT_EQ(ToText(0.05f * 3), "0.15");
    // The product is negative zero, which has to lose its sign.
    EXPECT_EQ(ToText(-3.0f * 0), "0");
    EXPECT_EQ(ParseNumber<uint64_t>("18446744073709551615"), most);
    EXPECT_EQ(ParseNumber<int>("12 "), std::nullopt);
}

struct Outer {
    // The values are 0, 1 and 7. The gap has no names, and enumCount gives 2 because it leaves out
    // Far, which still can be parsed.
    enum class Kind { First, Second_2, Far = 7 };
};

TEST(EnumNames, ComeFromTheDeclaration) {
    EXPECT_EQ(EnumName(Outer::Kind::Second_2), "Second_2");
    EXPECT_EQ(EnumName(static_cast<Outer::Kind>(2)), "");
    EXPECT_EQ(EnumName(static_cast<Outer::Kind>(-1)), "");
    EXPECT_EQ(ParseEnum<Outer::Kind>("Far"), Outer::Kind::Far);
    EXPECT_EQ(enumCount<Outer::Kind>, 2);
}

}  // namespace
}  // namespace ember
