/*
 * Searches C++ sources for quoted term names that the mounted content lacks. The keys are
 * collected once into a sorted set; then each line is split at its quotation marks, the text
 * around a quoted piece helps decide whether it names a term, and the set is asked for it. This is
 * a plain text search, line by line, with no parsing of C++.
 */
#include "content_check/terms_in_code.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/assets/content.h"
#include "engine/assets/xml_element.h"
#include "engine/core/lifetime.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

using Keys = std::set<std::string, std::less<>>;

constexpr std::string_view translators[] = {"Translate(", "Term(", "TermOf(", "ShowTip("};
constexpr std::string_view families[] = {"Affix_",     "Common_",        "Exercise_", "ExerciseMess_", "EXercise",
                                         "Hud_",       "Offer_",         "OreName_",  "Panel_",        "Sandbox_",
                                         "SkillMess_", "TeachTaskMess_", "TipMess_",  "Tutorial_",     "Units_"};

Keys MountedKeys() {
    Keys keys;
    for (const std::string& path : App<Content>().List("terms/")) {
        for (const XmlElement& term : XmlElement::Load(path).children) keys.insert(term.Require("key"));
    }
    return keys;
}

bool NamesTerm(std::string_view before, std::string_view text, std::string_view after) {
    // In `Term("Shop" + kind)` the text after the quotation mark begins with " +", so "Shop" is
    // not taken for a whole name. A text that begins with a family counts wherever it stands.
    const bool isWholeArgument = after.starts_with(')') || after.starts_with(',');
    const auto follows = [&](std::string_view translator) { return before.ends_with(translator); };
    const auto belongsTo = [&](std::string_view family) { return text.starts_with(family); };
    return (isWholeArgument && std::ranges::any_of(translators, follows)) || std::ranges::any_of(families, belongsTo);
}

bool Exists(std::string_view name, const Keys& keys) {
    // In sorted order, a key that begins with the name can only follow it directly. With the keys
    // Hud_Gold and Hud_Level, "Hud_" lands on Hud_Gold and passes, while "Hud_Go" lands there too
    // but is not equal, so it is missing.
    const auto next = keys.lower_bound(name);
    return next != keys.end() && (name.ends_with('_') ? next->starts_with(name) : *next == name);
}

// The views returned point into the caller's line and must be used while its text lives.
std::vector<std::string_view> MissingTerms(std::string_view line, const Keys& keys) {
    std::vector<std::string_view> missing;
    const std::vector<std::string_view> parts = Split(line, '"');
    // Odd pieces lie between quotation marks: `Term("A"), Term("B")` splits into five, with A at 1
    // and B at 3. The bound requires a piece after the closing mark, so an unclosed text at the
    // end of a line is passed over.
    for (size_t i = 1; i + 1 < parts.size(); i += 2) {
        if (NamesTerm(parts[i - 1], parts[i], parts[i + 1]) && !Exists(parts[i], keys)) missing.push_back(parts[i]);
    }
    return missing;
}

}  // namespace

std::vector<std::string> CheckTermsInCode(const std::string& sourceFolder) {
    const Keys keys = MountedKeys();
    std::vector<std::string> mistakes;
    for (const std::string& path : ListFiles(sourceFolder)) {
        if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
        const std::string code = ReadFile(sourceFolder + "/" + path).value_or("");
        int number = 0;
        for (const std::string_view line : Split(code, '\n')) {
            ++number;
            for (const std::string_view name : MissingTerms(line, keys)) {
                mistakes.push_back(fmt::format("src/{}:{}: there is no term \"{}\"", path, number, name));
            }
        }
    }
    return mistakes;
}

}  // namespace ember
