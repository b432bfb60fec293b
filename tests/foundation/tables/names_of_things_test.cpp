// Two different things must never share a name, nor have names that differ in one letter, in any language.

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <tuple>

#include "engine/core/strings.h"
#include "engine/graphics/text/rich_text.h"
#include "engine/language/language.h"
#include "foundation/foundation_test.h"

namespace ember {
namespace {

/// Things of one kind stand side by side on the screens, and must not be taken for one another.
struct Kind {
    /// Each thing by the term keys of all the places that name it, joined by blanks.
    std::vector<std::string> things;
    /// Each a set of things whose names share a word by design, and may differ in one letter, as copper and iron ore
    /// do.
    std::vector<std::vector<std::string>> families = {};
};

// Both ends are included: first 1 and last 3 give three keys, ending in 1, 2 and 3.
std::vector<std::string> Numbered(std::string_view prefix, int first, int last) {
    std::vector<std::string> keys;
    for (int i = first; i <= last; ++i) keys.push_back(fmt::format("{}{}", prefix, i));
    return keys;
}

// The fold appends the lists in the order of the arguments, and each list is taken by value, so
// the caller's lists stay as they were.
template <class... Lists>
std::vector<std::string> Joined(Lists... lists) {
    std::vector<std::string> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

/// What a player holds, where a player goes, what a player grows, and what a sword or a boss is measured by.
std::vector<Kind> Kinds() {
    // Keys are looked up as spelled here, so their spelling and case must match the term tables
    // exactly. The same strings are reused as families below, where they are again matched whole.
    const std::vector<std::string> ores = {
        "OreName_CopperOre",       "OreName_IronOre",          "OreName_SilverOre",    "OreName_GoldOre",
        "OreName_RefinedIronOre",  "OreName_Amethyst",         "OreName_BlackCrystal", "OreName_KunlunStone",
        "OreName_IronSpiritStone", "OreName_MulticoloredStone"};
    const std::vector<std::string> outfits = {"Outfit_Name_Head", "Outfit_Name_Jactet", "Outfit_Name_Pants",
                                              "Outfit_Name_Shoets"};
    const std::vector<std::string> elements = {"Panel_LM_Name_Fire", "Panel_LM_Name_Ice", "Panel_LM_Name_Soil",
                                               "Panel_LM_Name_Wind", "Panel_LM_Name_Mine"};
    const std::vector<std::string> chests = Numbered("Panel_OreChest_Title_", 1, 3);
    const std::vector<std::string> trials = {"Panel_Venture_2_Fire", "Panel_Venture_2_Ice", "Panel_Venture_2_Soil",
                                             "Panel_Venture_2_Wind", "Panel_Venture_2_Mine"};
    // Each entry gives the things of a kind and then, if there are any, its families. The ores
    // stand in both places of the first kind: copper and iron ore may differ in one letter, but
    // Money and Jade may not, as neither is in a family. In the second kind, two keys in one
    // string name the same thing, so "Hud_Mine" and "Panel_Ore_Title" may read alike.
    return {
        {Joined(
             std::vector<std::string>{"Money", "Jade", "Souls", "IAP_Store_Keys", "IAP_Store_SubscribeTo_Mess_4", "MP"},
             ores),
         {ores}},
        {{"Hud_Store IAP_Store_Title",
          "Hud_Subscribe IAP_Store_SubscribeTo_Title",
          "Hud_OutfitOffer IAP_Store_Outfit_Title",
          "Hud_Friend",
          "Hud_Online Panel_OnHook_1_Title",
          "Hud_Idle Panel_OnHook_2_Title",
          "Hud_Codex Panel_Codex_Title",
          "Hud_SignIn Panel_SignIn_Title",
          "Hud_Swords Panel_Weapon_Tab_Swords",
          "Hud_Mine Panel_Ore_Title",
          "Hud_Venture",
          "Hud_Training Panel_Exercise_Title",
          "Hud_Skills Panel_Skill_Title",
          "Panel_Weapon_Tab_Affinities",
          "Panel_Weapon_Tab_Outfits",
          "Panel_Venture_Tab_1",
          "Panel_Venture_Tab_2",
          "Panel_Venture_Tab_3",
          "Panel_Chest_Title",
          "Panel_Entry_Title",
          "Settings_Title"}},
        {Joined(Numbered("SwordName_", 0, 40), outfits, elements, chests, trials,
                std::vector<std::string>{"Skill_RecoverSwordDurability",
                                         "Skill_AttackUp",
                                         "Skill_Mine",
                                         "Skill_CriticalHitOddsUp",
                                         "Skill_CriticalHitDamageUp",
                                         "Skill_Soil",
                                         "Exercise_MoneyUp",
                                         "Exercise_ForgeOdds",
                                         "Exercise_MaxPickAxe",
                                         "Exercise_ForgeUseReduce",
                                         "EXercise_SwordAffixUseReduce",
                                         "Exercise_OnHookBonusUp",
                                         "Exercise_OnHookBonusMaxTime",
                                         "Exercise_MpRecoverValue",
                                         "Exercise_MaxMp",
                                         "Exercise_JadeUp",
                                         "Exercise_SoulsUp",
                                         "EXercise_PickAxeRecover",
                                         "EXercise_AutoAttackTime",
                                         "EXercise_DoubleOre",
                                         "EXercise_SuperForgeOdds",
                                         "IAP_Store_Starter_1",
                                         "IAP_Store_Starter_2",
                                         "IAP_Store_Outfit_1",
                                         "IAP_Store_Outfit_2",
                                         "Offer_Speed_Title",
                                         "Offer_Money_Title",
                                         "Offer_Auto_Title",
                                         "Offer_MP_Title",
                                         "Offer_PickAxe_Title",
                                         "Panel_Chest_Pur",
                                         "Panel_Chest_Ora"}),
         {outfits, elements, chests, trials}},
        {{"Attack", "CriticalHitOdds", "CriticalHitDamage", "Speed", "Durability", "Panel_Venture_3_Health",
          "Panel_Venture_3_Armor"}},
    };
}

/// As it is read: without blanks, placeholders or case.
std::u32string Read(std::string_view key) {
    // The text is parsed as rich text first, so that the comparison sees the letters a player sees
    // and not the markup. The result holds for the current language only.
    std::vector<Letter> letters;
    ParseRichText(Translate(key), letters);
    std::u32string read;
    for (const Letter& letter : letters) {
        if (letter.code == ' ' || letter.code == '*') continue;
        // Only ASCII is lowered, because std::tolower is defined just for values that fit an
        // unsigned char. Other letters are compared as they are, so an accented capital differs
        // from its small form.
        read += letter.code < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(letter.code))) : letter.code;
    }
    return read;
}

/// One letter put in, left out or changed turns one into the other.
bool DifferInOneLetter(std::u32string_view a, std::u32string_view b) {
    // From here on a is the shorter one, so a letter put in or left out is always an extra letter
    // in b.
    if (a.size() > b.size()) std::swap(a, b);
    // Equal texts are refused here because the caller tests for them separately, and with a
    // stricter rule.
    if (b.size() - a.size() > 1 || a == b) return false;
    const size_t first = std::ranges::mismatch(a, b).in1 - a.begin();
    // After the first mismatch, one letter is skipped in b, and in a too if the lengths are equal;
    // the rest must then agree. "or" and "ore" part at 2, leaving two empty rests, so they differ
    // in one letter. "abcd" and "acbd" part at 1, leaving "cd" and "bd", so they do not. As the
    // texts are not equal, first + 1 never passes the end of b, where substr would throw.
    return a.substr(std::min(a.size(), first + (a.size() == b.size()))) == b.substr(first + 1);
}

/// One of the names of a thing.
struct Name {
    std::string key;
    // The name in the language that was current when the list was made, reduced to what is
    // compared.
    std::u32string read;
    // Index into the list that Kinds returns.
    size_t kind;
    // Counted on through all kinds, so that equal numbers mean the same thing, whatever the kind.
    size_t thing;
    /// Counted from 1; 0 for none.
    size_t family;
};

// The first family that holds the whole key wins. The number counts within one kind only, so two
// family numbers may be compared only when the kinds are equal.
size_t FamilyOf(const Kind& kind, std::string_view key) {
    for (size_t i = 0; i < kind.families.size(); ++i) {
        if (std::ranges::find(kind.families[i], key) != kind.families[i].end()) return i + 1;
    }
    return 0;
}

std::vector<Name> ReadNames() {
    std::vector<Name> names;
    size_t thing = 0;
    const std::vector<Kind> kinds = Kinds();
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        for (const std::string& keys : kinds[kind].things) {
            for (const std::string_view key : Split(keys, ' ')) {
                // Each key becomes a name of its own, so a thing shown in two places is checked
                // under both of its texts.
                names.push_back({std::string(key), Read(key), kind, thing, FamilyOf(kinds[kind], key)});
            }
            // Advances once for each entry and not for each key, which is what ties the keys of
            // one entry together.
            ++thing;
        }
    }
    return names;
}

// Compares each pair of names once, in the current language, and describes those that could be
// mistaken for each other. Run it again after a change of language, since the names are read
// afresh on each call.
std::vector<std::string> FindConfusions() {
    std::vector<std::string> found;
    const std::vector<Name> names = ReadNames();
    for (auto a = names.begin(); a != names.end(); ++a) {
        for (auto b = a + 1; b != names.end(); ++b) {
            // Places that name the same thing are free to agree or to differ.
            if (a->thing == b->thing) continue;
            // The kinds are compared first because family numbers start again at 1 in each kind.
            // Family 0 means none, so two names without a family do not count as related.
            const bool mayDifferInOne = a->kind != b->kind || (a->family != 0 && a->family == b->family);
            // Identical names are reported even within a family or across kinds. Names one letter
            // apart are reported only if they are of the same kind and share no family: "jade" and
            // "jades" would be found among the things a player holds, but not if one of them were
            // a screen.
            if (a->read != b->read && (mayDifferInOne || !DifferInOneLetter(a->read, b->read))) continue;
            // The message shows the full translations, not the reduced texts that were compared,
            // so the two may look less alike than they were judged.
            found.push_back(fmt::format("{} {}: \"{}\" and {}: \"{}\"",
                                        languageCodes[static_cast<size_t>(CurrentLanguage())], a->key,
                                        Translate(a->key), b->key, Translate(b->key)));
        }
    }
    return found;
}

TEST(NamesOfThings, DifferInOneLetterWhenOneIsPutInLeftOutOrChanged) {
    // The pair "ore" and "or" has the longer text first and so covers the swap. Two letters
    // changing places, as in "abcd" and "acbd", count as two changes. The Chinese pair shows that
    // whole characters are compared, not bytes.
    const std::tuple<std::u32string_view, std::u32string_view, bool> cases[] = {
        {U"魂石", U"魂晶", true},  {U"jade", U"jades", true},    {U"ore", U"or", true},
        {U"iron", U"iron", false}, {U"gold", U"goldore", false}, {U"abcd", U"acbd", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [a, b, expected] = cases[i];
        EXPECT_EQ(DifferInOneLetter(a, b), expected) << "case " << i;
    }
}

using NamesOfThingsTest = FoundationTest;

TEST_F(NamesOfThingsTest, CannotBeTakenForOneAnotherInAnyLanguage) {
    // Findings from all languages are gathered before anything is asserted, so one run lists them
    // all.
    std::vector<std::string> found;
    for (size_t language = 0; language < languageCodes.size(); ++language) {
        // The index into languageCodes doubles as the Language value, so both must keep the same
        // order.
        SetLanguage(static_cast<Language>(language));
        std::ranges::move(FindConfusions(), std::back_inserter(found));
    }
    // The language is set back before the assertion, whatever was found.
    SetLanguage(Language::English);
    EXPECT_THAT(found, testing::IsEmpty());
}

}  // namespace
}  // namespace ember
