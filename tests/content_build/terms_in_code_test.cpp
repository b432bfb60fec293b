/*
 * Runs CheckTermsInCode over a small source file and checks that it names, by file and line, the
 * keys that no mounted term has.
 */
#include "content_check/terms_in_code.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using TermsInCode = EngineTest;

TEST_F(TermsInCode, AMissingOneIsToldWithItsFileAndLine) {
    AddFile("terms/all.xml", R"(<terms><term key="Attack"/><term key="Panel_Day_1"/></terms>)");
    const TemporaryFolder sources;
    // "Panel_Day_" passes because a key is put together from it and one starts that way, while no
    // key starts with "Element_". The "Defence" given to Report is ignored, as that call looks up
    // no term.
    ASSERT_TRUE(WriteFile(sources.Path() + "/ui/a.cpp", R"(Translate("Attack") + Translate("Panel_Day_" + day);
        Report("Weapon_Unlock", "Defence");
        Term("Defence", 3);
        ShowTip(isLate ? "Panel_Day" : "Panel_Day_1");
        TermOf("Element_", kind);)"));
    EXPECT_THAT(CheckTermsInCode(sources.Path()),
                testing::ElementsAre(R"(src/ui/a.cpp:3: there is no term "Defence")",
                                     R"(src/ui/a.cpp:4: there is no term "Panel_Day")",
                                     R"(src/ui/a.cpp:5: there is no term "Element_")"));
}

}  // namespace
}  // namespace ember
