/*
 * Checks that BuildContent holds the terms to the names in glossary.xml, and the glossary to
 * itself. Small glossaries written here show each kind of mistake and where it is told. The last
 * test copies the shipped glossary and terms into the temporary folder, expects no mistakes, then
 * puts old wordings back and expects each to be caught. All of it goes through Run, which returns
 * the mistakes as text, so a test writes all its files first and builds afterwards.
 */
#include <gmock/gmock.h>

#include "content_build/steps.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace ember::content_build {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A thing's `terms` are the keys that have to call it by its name, `not` lists wrong names for it,
// and a `proper` name may be used only by the thing's own terms. No thing has a Chinese or Korean
// name, so the blanks that Term writes for those languages break no rule.
constexpr std::string_view smallGlossary = R"(<glossary>
  <thing id="mine" terms="Title" en="Mine" ja="鉱山"><not ja="霊鉱山"/></thing>
  <thing id="gold" en="Gold" ja="ゴールド"/>
  <thing id="sword" en="Sword" ja="飛剣"><not ja="剣"/></thing>
  <thing id="steady-hammer" terms="Hammer" proper="true" en="Steady Hammer" ja="確かな槌"/>
</glossary>)";

class GlossaryTest : public EngineTest {
protected:
    GlossaryTest() { Write("resources/YooConfig.xml", "<YooConfig PackageName='Test'/>"); }

    void Write(const std::string& path, std::string_view text) { WriteIfChanged(root + "/content/" + path, text); }
    std::vector<std::string> Run() { return BuildContent(root + "/content", root + "/assets", root + "/cache"); }

    std::string root = dataFolder.Path();
};

/// A term in the five languages, with `en` and `ja` as given and a blank for the others.
std::string Term(const std::string& key, const std::string& en, const std::string& ja) {
    return "<term key='" + key + "' en='" + en + "' zh-Hans='-' zh-Hant='-' ja='" + ja + "' ko='-'/>";
}

TEST_F(GlossaryTest, EachWayOfNamingAThingWronglyIsToldAtTheTerm) {
    Write("glossary.xml", smallGlossary);
    // An empty mistake means that the term has to be accepted.
    struct Case {
        std::string term;
        std::string mistake;
    };
    // Names overlap, so the longest match counts: 霊鉱山 is told as wrong although it contains the
    // right 鉱山, and 剣 is wrong alone but not inside 飛剣. "Marigold mine" passes because its "gold"
    // is only part of a word, while "mine" counts as Mine despite the small letter.
    const Case cases[] = {
        {Term("Title", "Quarry", "鉱山"), "'Title' does not call mine Mine in en"},
        {Term("Title", "Mine", "霊鉱山"), "'Title' calls mine 霊鉱山 in ja, where its name is 鉱山"},
        {Term("Title", "Gold Mine", "鉱山"), "'Title' names mine with Gold, the name of gold, in en"},
        {Term("Other", "-", "剣を打つ"), "'Other' calls sword 剣 in ja, where its name is 飛剣"},
        {Term("Other", "Steady Hammer, twice", "-"),
         "'Other' says Steady Hammer, which names steady-hammer alone, in en"},
        // A name is a whole English word, and the marks where a Japanese line may break are not letters.
        {Term("Title", "Marigold mine", "鉱&#x200B;山"), ""},
        {Term("Other", "Swords", "飛&#x200B;剣を打つ"), ""},
    };
    for (const auto& [term, mistake] : cases) {
        // The glossary refers to Title and Hammer, and a missing term would be a mistake of its
        // own. So both are always written: a case for Title takes the place of the correct one,
        // and one for Other is added at the end.
        const bool isTitle = term.starts_with("<term key='Title'");
        Write("terms/a.xml", "<terms>\n" + (isTitle ? term : Term("Title", "Mine", "鉱山")) + "\n" +
                                 Term("Hammer", "Steady Hammer", "確かな槌") + (isTitle ? "" : term) + "</terms>");
        if (mistake.empty()) {
            EXPECT_THAT(Run(), IsEmpty()) << term;
        } else {
            EXPECT_THAT(Run(), ElementsAre(AllOf(HasSubstr("content/terms/a.xml:"), HasSubstr(mistake)))) << term;
        }
    }
}

TEST_F(GlossaryTest, AGlossaryThatContradictsItselfIsToldAtItsLine) {
    Write("terms/a.xml", "<terms>" + Term("Title", "Mine", "鉱山") + "</terms>");
    const std::array<std::string, 2> cases[] = {
        {"<thing id='mine' terms='Absent' en='Mine'/>", ":2: there is no term 'Absent'"},
        {"<thing id='mine' holds='ore' en='Mine'/>", ":2: there is no thing 'ore'"},
        {"<thing id='mine' en='Mine'/>\n<thing id='mine' en='Pit'/>", ":3: 'mine' is listed twice"},
        {"<thing id='mine' en='Mine'/>\n<thing id='pit' en='Mine'/>",
         ":3: 'mine' and 'pit' are both called Mine in en"},
    };
    for (const auto& [things, mistake] : cases) {
        Write("glossary.xml", "<glossary>\n" + things + "\n</glossary>");
        EXPECT_THAT(Run(), ElementsAre(HasSubstr("content/glossary.xml" + mistake)));
    }
}

/// Gives a term of the copied terms files the text it had in a language before its thing had one name.
void PutBack(const std::string& folder, const std::string& key, const std::string& language, const std::string& text) {
    for (const std::string& name : ListFiles(folder)) {
        std::string file = *ReadFile(folder + "/" + name);
        // Matches double quotes only, as the shipped files are written; the terms that Term makes
        // would not be found.
        const size_t term = file.find("key=\"" + key + "\"");
        if (term == std::string::npos) continue;
        // The leading space keeps the language from matching the end of a longer attribute name.
        // The 3 counts the space, the equals sign and the opening quote, so for en the value
        // starts five characters on. The language has to follow the key within its tag, or the
        // search would run on into a later term.
        const size_t value = file.find(" " + language + "=\"", term) + language.size() + 3;
        file.replace(value, file.find('"', value) - value, text);
        // A fatal assertion returns from the function it stands in, which therefore has to return
        // void. It ends PutBack but not the test that called it.
        ASSERT_TRUE(WriteFile(folder + "/" + name, file));
        return;
    }
    FAIL() << "there is no term " << key;
}

TEST_F(GlossaryTest, TheShippedTermsKeepToTheShippedGlossaryAndTheOldNamesWouldNot) {
    Write("glossary.xml", *ReadFile(CONTENT_FOLDER "/glossary.xml"));
    for (const std::string& name : ListFiles(CONTENT_FOLDER "/terms")) {
        Write("terms/" + name, *ReadFile(CONTENT_FOLDER "/terms/" + name));
    }
    // The shipped text has to be free of mistakes first, so that those found later come from the
    // old names.
    ASSERT_THAT(Run(), IsEmpty());

    const std::array<std::string, 3> oldNames[] = {
        {"Panel_Ore_Title", "zh-Hans", "灵矿山"},
        {"Panel_Ore_Title", "ko", "영광산"},
        {"Hud_Idle", "ja", "放置報酬"},
        {"Hud_Idle", "ko", "방치 보상"},
        {"Hud_Idle", "en", "Idle"},
        {"TeachTaskMess_EvolveWeapon", "ja", "剣を進化させる"},
        {"TeachTaskMess_EvolveWeapon", "ko", "검 진화"},
        {"TipMess_UnLock_Skill", "ja", "スキルが開放されました！"},
        {"Panel_OnHook_2_Double", "ja", "2倍で受取"},
        {"TeachTaskMess_GetSwordAffix", "zh-Hant", "洗煉飛劍詞綴"},
        {"SkillMess_2_Mine", "en", "Damage: attack ×"},
        {"Panel_OreChest_Title_2", "en", "Silver Ore Chest"},
        {"Panel_OreChest_Title_2", "ja", "銀の鉱石箱"},
        {"Panel_OreChest_Title_2", "ko", "은 광석 상자"},
        {"SwordName_18", "en", "Jade Lotus"},
        {"SwordName_18", "ko", "비취 연꽃"},
        {"Offer_Souls_Title", "en", "Free Crystals"},
        {"ExerciseMess_SoulsUp", "en", "Idle Crystal bonus"},
        {"Hud_Gold", "zh-Hans", "收益"},
        {"Panel_Evolve_Working", "zh-Hans", "千锤百炼中…"},
        {"IAP_Store_Starter_2", "zh-Hans", "进阶礼包"},
        {"TeachTaskMess_Venture_2", "zh-Hans", "完成灵脉挑战"},
        {"Panel_Venture_2_Stage", "en", "Level"},
        {"Panel_Venture_2_Stage", "ja", "ステージ"},
        {"Panel_Ore_Hint", "ja", "鉱脈をタップして採掘。"},
        {"Exercise_OnHookBonusUp", "zh-Hans", "坐享其成"},
        {"Hud_SignIn", "ja", "ログボ"},
    };
    // All the old names go in before a single build, which has to go on past the first mistake and
    // tell them all.
    for (const auto& [key, language, text] : oldNames) PutBack(root + "/content/terms", key, language, text);
    const std::vector<std::string> mistakes = Run();
    for (const auto& [key, language, text] : oldNames) {
        // Some keys are listed once for each language, so the key alone would not show that every
        // row was caught. Contains leaves room for further mistakes caused by the same texts.
        EXPECT_THAT(mistakes, Contains(AllOf(HasSubstr("'" + key + "'"), HasSubstr(" in " + language))))
            << key << " in " << language;
    }
}

}  // namespace
}  // namespace ember::content_build
