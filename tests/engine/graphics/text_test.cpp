/*
 * Checks how text is parsed, broken into lines, fitted to its box and drawn from the glyph atlas.
 * Parsing and line breaking are tested directly, on ParseRichText and on a TextLayout that gets
 * its text before it is arranged. The other tests build a Text on a canvas and read back such
 * things as its size, its letter boxes or the quads it draws. Many expected numbers rest on a Han
 * letter being as wide as the font size.
 */
#include "engine/graphics/text/text.h"

#include <cmath>

#include "engine/core/content_error.h"
#include "engine/graphics/graphics_test.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/language/language.h"

namespace ember {
namespace {

class TextTest : public GraphicsTest {
protected:
    // The attributes go into the XML as they are, so a caller must escape whatever XML would read
    // as markup.
    Text& BuildText(std::string_view attributes) {
        return *Build(fmt::format("<canvas><text {}/></canvas>", attributes)).GetInChildren<Text>();
    }
};

TEST(RichTextTest, ReadsNestedTagsAndLeavesOtherBracketsAlone) {
    std::vector<Letter> letters;
    // Size and color nest apart from each other: the color ends before "d" while size 25 still
    // holds. The last closing tag has nothing left to close and is dropped without becoming a
    // letter. The byte 0xff is not valid UTF-8 and turns into the replacement character, with size
    // 0 because no size tag is open.
    ParseRichText("a<color=#FF0000><size=#25>剑<size=\"40\">c</size></color>d</size></size>\xff", letters);
    ASSERT_EQ(letters.size(), 5);
    EXPECT_EQ(letters[1].code, U'剑');
    EXPECT_EQ(letters[2].color, Color::FromBytes(255, 0, 0));
    EXPECT_FALSE(letters[3].color);
    EXPECT_THAT((std::array{letters[0].size, letters[1].size, letters[2].size, letters[3].size, letters[4].size}),
                testing::ElementsAre(0, 25, 40, 25, 0));
    EXPECT_EQ(letters[4].code, 0xfffd);
    // Only what reads as a whole tag is taken out. The size pair goes, while a color given by
    // name, an unknown tag and an unfinished one stay as plain text.
    EXPECT_EQ(WithoutTags("1 < 2 <b> <color=red><size=9>x</size> <size"), "1 < 2 <b> <color=red>x <size");

    // The same vector is filled again and ends with 6 letters, not 11, so parsing replaces what it
    // held. A break mark is kept as a flag on the letter before it, even with a tag right behind;
    // the leading mark has no such letter and vanishes.
    ParseRichText("\u200b贈り物を\u200b<size=#25>確認\u200b", letters);
    ASSERT_EQ(letters.size(), 6);
    EXPECT_THAT((std::array{letters[0].breakMark, letters[3].breakMark, letters[4].breakMark, letters[5].breakMark}),
                testing::ElementsAre(false, true, false, true));
}

TEST_F(TextTest, WrapsByTheRulesOfEachLanguage) {
    using enum Language;
    struct Case {
        Language language;
        const char* text;
        /// In Han characters.
        float width;
        // Index of the first letter of each line. Line feeds and blanks count as letters, break
        // marks do not: "a\n\nb" has lines at 0, 2 and 3, the second holding nothing but its line
        // feed.
        std::vector<size_t> lineStarts;
        // True where a word had to be cut because it has no allowed break within the width, as
        // with "WWWWWW".
        bool splitsWord = false;
    };
    const Case cases[] = {
        {English, "Forge a sword now", 4.5f, {0, 8, 14}},
        {English, "a\n\nb", 4.5f, {0, 2, 3}},
        {English, "WWWWWW", 4.5f, {0, 4}, true},
        {ChineseSimplified, "飞剑攻击敌人", 4.5f, {0, 4}},
        {ChineseSimplified, "飞剑攻击。敌人", 4.5f, {0, 3}},
        // Chinese that marks its words breaks only between them.
        {ChineseSimplified, "检查\u200b是否\u200b已满", 5.5f, {0, 4}},
        {ChineseTraditional, "請\u200b檢查\u200b磁碟。", 4.5f, {0, 3}},
        // Japanese breaks at its marks, blanks and the ends of clauses, and between letters only when it must. The
        // particle after a closing bracket is still its phrase's.
        {Japanese, "贈り物を\u200b確認して\u200bください", 6.5f, {0, 4, 8}},
        {Japanese, "まず、この贈り物", 6.5f, {0, 3}},
        {Japanese, "「剣」を\u200b鍛える", 6.5f, {0, 4}},
        {Japanese, "「剣」を鍛える", 6.5f, {0, 6}, true},
        // A short last line takes the last word of the line before, unless that adds a line.
        {English, "Is the disk full", 6.5f, {0, 7}},
        {English, "Fight by themselves. Take a look.", 13.5f, {0, 21}},
        {English, "Your swords can fight by themselves. Take a look.", 22, {0, 37}},
        {English, "Forge a sword now", 4.5f, {0, 8, 14}},
        {Korean, "쓰기 권한을 확인해 주세요.", 10.5f, {0, 7}},
        {ChineseSimplified, "无法保存进度", 5.5f, {0, 4}},
        {English, "a\nb", 4.5f, {0, 2}},
        {Japanese, "ダメージを与える", 4.5f, {0, 4}, true},
        {Japanese, "Lv.10 ボーナス", 4.5f, {0, 6}},
        // Korean breaks at its blanks, though Unicode lets it break before a number.
        {Korean, "모든 적에게 피해", 4.5f, {0, 3, 7}},
        {Korean, "최대 레벨10", 4.5f, {0, 3}},
        {Korean, "공격력과방어력", 4.5f, {0, 4}, true},
    };
    // A width of 4.5 becomes 90 units here, room for four Han letters but not five. In "飞剑攻击。敌人"
    // the full stop would come fifth and may not begin a line, so the letter before it moves down
    // too and the second line starts at 3.
    constexpr float fontSize = 20;
    for (const Case& test : cases) {
        TextLayout layout;
        layout.SetText(test.text, Typeface::Get(Font::Sans), test.language);
        layout.Arrange({.fontSize = fontSize, .width = test.width * fontSize});
        std::vector<size_t> starts;
        for (const TextLayout::Line& line : layout.lines) starts.push_back(line.first);
        EXPECT_EQ(starts, test.lineStarts) << test.text;
        EXPECT_EQ(layout.splitsWord, test.splitsWord) << test.text;
    }
}

TEST_F(TextTest, ALanguageSwitchBreaksTheSameTextByTheNewLanguagesRules) {
    // English may end a line between any two Hangul syllables, Korean only at its blanks.
    SetLanguage(Language::English);
    Text& text =
        BuildText(R"(size="90 0" fontSize="20" align="left" wrap="true" shrink="false" text="모든 적에게 피해")");
    // Counts the letters in each line from their boxes alone. Blanks have no box, so both
    // languages must add up to seven letters.
    const auto lettersByLine = [&] {
        BuildDrawList();
        // The letters come in reading order, and each line starts back at the left.
        std::vector<int> counts;
        // Infinity makes the first box open a line; without that, counts.back() would be called on
        // an empty vector.
        float lastLeft = INFINITY;
        for (const Rect& box : text.LetterBoxes()) {
            if (box.min.x < lastLeft) counts.push_back(0);
            ++counts.back();
            lastLeft = box.min.x;
        }
        return counts;
    };
    EXPECT_EQ(lettersByLine(), (std::vector{4, 3}));
    SetLanguage(Language::Korean);
    EXPECT_EQ(lettersByLine(), (std::vector{2, 3, 2}));
}

TEST_F(TextTest, ABreakMarkTakesNoRoomAndIsNoLetter) {
    SetLanguage(Language::Japanese);
    Text& marked = BuildText("text=\"確認して\u200bください\"");
    EXPECT_EQ(marked.PlainText(), "確認してください");
    // Taken before the second text is built, whose letters would be counted as well.
    const std::vector<Quad> quads = DrawnQuads();
    EXPECT_EQ(quads.size(), 8);
    EXPECT_EQ(marked.DrawnSize(), BuildText("text=\"確認してください\"").DrawnSize());
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanItsMinimum) {
    // Three letters of 40 fill the width of 120 exactly, so nothing shrinks yet.
    Text& text = BuildText(R"(size="120 40" fontSize="40" text="攻击力")");
    EXPECT_EQ(text.DrawnFontSize(), 40);

    text.SetText("攻击力提升");
    // Five letters share 120 units, which gives 24 each. The preferred width stays 5 * 40 = 200,
    // since it is measured at the full font size.
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), 24);
    EXPECT_EQ(text.PreferredSize().x, 200);
    EXPECT_FALSE(text.Overflows());

    text.SetText("攻击力大幅提升");
    // Seven letters would need about 17, below the minimum of 20 that applies here. At 20 they
    // take 140 of 120 units, hence the overflow.
    EXPECT_EQ(text.DrawnFontSize(), 20);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, AFittedNodeFollowsItsTextAndItsWidth) {
    Text& text = BuildText(R"(size="80 10" fontSize="40" wrap="true" fit="height" text="攻击")");
    // One line at font size 40 is 50 high. Two letters fill the width of 80, a third needs a
    // second line, and at width 120 all three are back on one. The heights given, 10 and later
    // 100, are overruled by the fit.
    EXPECT_THAT(text.GetNode().Size(), IsAt(Vec2{80, 50}));
    text.SetText("攻击力");
    EXPECT_THAT(text.GetNode().Size(), IsAt(Vec2{80, 100}));
    text.GetNode().SetSize({120, 100});
    EXPECT_THAT(text.GetNode().Size(), IsAt(Vec2{120, 50}));
}

TEST_F(TextTest, ShowsItsTermInThePlayersLanguageAndRefusesAnUnknownOne) {
    AddFile("terms/test.xml", R"(<terms><term key="Hit" en="Hit" zh-Hans="击" zh-Hant="擊" ja="撃" ko="격"/></terms>)");
    SetLanguage(Language::Japanese);
    EXPECT_EQ(BuildText(R"(term="Hit")").GetText(), "撃");
    EXPECT_THROW(BuildText(R"(term="Miss")"), ContentError);
}

TEST_F(TextTest, AnOutlineLiesEvenlyAroundItsLetterAtAnyWindowSize) {
    BuildText(R"(text="国" fontSize="60" outline="5")");
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{3840, 2160}}) {
        App<View>().SetPixelSize(window);
        const std::vector<Quad> quads = DrawnQuads();
        // The outline is drawn first, beneath its letter. Its 5 units on either side make its quad
        // 10 wider, at both window sizes, because quads are measured in canvas units and not in
        // pixels.
        ASSERT_EQ(quads.size(), 2);
        EXPECT_LT(Length(quads[1].rect.Center()), 2);
        EXPECT_LT(Length(quads[0].rect.Center() - quads[1].rect.Center()), 1);
        EXPECT_NEAR(quads[0].rect.Size().x - quads[1].rect.Size().x, 10, 1.5);
    }
}

TEST_F(TextTest, TypingShowsLettersInTheirFinalPlaces) {
    Text& text = BuildText(R"(text="ab&lt;size=#50&gt;cd&lt;/size&gt;")");
    // Remembered while all four letters show. Half of them revealed leaves "ab", and "b" must not
    // move although the larger "cd" is hidden: the layout is made for the whole text.
    const Rect second = DrawnQuads().at(1).rect;
    text.SetRevealed(0.5f);
    ASSERT_EQ(DrawnQuads().size(), 2);
    EXPECT_EQ(DrawnQuads()[1].rect, second);
}

TEST_F(TextTest, AGrowingTextPaintsFewGlyphsAndACrowdedAtlasStartsOver) {
    Text& text = BuildText(R"(text="8" fontSize="40")");
    // The scale runs from 0.01 to 2 in 200 steps, yet at most 7 glyphs may be painted, so nearby
    // sizes have to share one.
    for (int i = 1; i <= 200; ++i) {
        text.GetNode().scale = Vec2(static_cast<float>(i) / 100);
        BuildDrawList();
    }
    GlyphAtlas& atlas = App<GlyphAtlas>();
    EXPECT_LE(atlas.GlyphCount(), 7);

    // Asks for 200 different characters, which all stay in the atlas until the next frame.
    for (char32_t code = U'龍'; code > U'龍' - 200; --code) atlas.Find(Typeface::Get(Font::Sans), code, 224, 0);
    EXPECT_GE(atlas.GlyphCount(), 200);
    Frames(1);
    // Drawing paints the "8" into the emptied atlas again, which is why one glyph is counted and
    // not none.
    EXPECT_EQ(DrawnQuads().size(), 1);
    EXPECT_EQ(atlas.GlyphCount(), 1);
}

}  // namespace
}  // namespace ember
