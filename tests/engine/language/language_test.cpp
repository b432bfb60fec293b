/*
 * Checks that a locale name picks both the language of the terms and the language code, and that a
 * missing term gives an empty text.
 */
#include "engine/language/language.h"

#include "support/engine_test.h"

namespace ember {
namespace {

using LanguageTest = EngineTest;

TEST_F(LanguageTest, TheLocaleChoosesTheTerms) {
    AddFile("terms/a.xml", R"(<terms><term key="K" en="E" zh-Hans="S" zh-Hant="T" ja="J" ko="K"/></terms>)");
    // Script outranks region, so "zh-Hans-HK" is simplified. Codes are compared whole: "kok" is
    // not "ko" and gets English terms, yet keeps its own code.
    const std::array<const char*, 3> cases[] = {
        {"zh_CN.UTF-8", "S", "zh"}, {"zh_TW.UTF-8", "T", "zh"}, {"zh_HK", "T", "zh"}, {"zh-Hant", "T", "zh"},
        {"zh-Hans-HK", "S", "zh"},  {"ja_JP.eucJP", "J", "ja"}, {"ko", "K", "ko"},    {"kok_IN", "E", "kok"},
        {"de_DE@euro", "E", "de"},  {"C.UTF-8", "E", "en"},     {"POSIX", "E", "en"}, {"", "E", "en"},
    };
    for (const auto& [locale, text, code] : cases) {
        SetLocale(locale);
        EXPECT_EQ(Translate("K"), text) << locale;
        EXPECT_EQ(LocaleLanguageCode(), code) << locale;
    }
}

TEST_F(LanguageTest, AMissingTermIsEmptyAndLoggedOnce) {
    EXPECT_EQ(Translate("Absent") + Translate("Absent"), "");
    EXPECT_EQ(Logged("Absent"), 1);
}

}  // namespace
}  // namespace ember
