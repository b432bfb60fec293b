/*
 * Checks the terms in all files under terms/ and records what is wrong on the build, without
 * making a product. Each term passes through its attributes, then the uniqueness of its key, then
 * its translations, and stops at its first mistake.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content_build/steps.h"
#include "engine/assets/xml_checks.h"
#include "engine/language/language.h"

namespace ember::content_build {
namespace {

/// These are never punctuation. A term in which "?" or "!" stands for something names it in `marks`.
constexpr std::string_view constantMarks = "*{";

void CheckAttributes(const XmlElement& term) {
    if (term.tag != "term") term.Fail("expected <term>");
    std::vector<std::string_view> known{"key", "marks"};
    // A code added to languageCodes is thereby allowed as an attribute, and CheckTranslations then
    // demands a text for it in every term.
    known.insert(known.end(), languageCodes.begin(), languageCodes.end());
    RefuseOtherAttributes(term, known);
}

void CheckTranslations(const XmlElement& term) {
    const std::string& key = term.Require("key");
    const std::string& english = term.Require("en");
    std::string marks;
    term.Read("marks", marks);
    std::erase(marks, ' ');
    for (const char mark : marks) {
        // A mark that the English lacks would be counted as zero there and check nothing useful,
        // so naming it is refused.
        if (english.find(mark) == std::string::npos) term.Fail(fmt::format("'{}' does not hold '{}'", key, mark));
    }
    // Added only after the loop above, since a term without '*' or '{' is in order.
    marks += constantMarks;
    for (const std::string_view language : languageCodes) {
        const std::string* text = term.Find(language);
        if (!text || text->empty()) term.Fail(fmt::format("'{}' has no text in {}", key, language));
        for (const char mark : marks) {
            // Counts are compared, not positions, so a translation may reorder its placeholders.
            // If the English has "{0} of {1}", a text with only "{0}" fails, with one '{' against
            // two.
            if (std::ranges::count(*text, mark) == std::ranges::count(english, mark)) continue;
            term.Fail(fmt::format("'{}' does not hold '{}' as often in {} as in en", key, mark, language));
        }
    }
}

}  // namespace

void CheckTerms(BuildContext& build) {
    std::map<std::string, std::string> definedAt;
    const auto check = [&](const XmlElement& term) {
        CheckAttributes(term);
        // When the key is known, emplace keeps the earlier entry and returns it, so the message
        // can name the first definition. The map spans all files.
        const auto [first, isNew] = definedAt.emplace(term.Require("key"), fmt::format("{}:{}", term.file, term.line));
        if (!isNew) term.Fail(fmt::format("'{}' is also defined at {}", first->first, first->second));
        CheckTranslations(term);
    };
    for (const std::string& path : build.Sources("terms/")) {
        build.Attempt([&] {
            // The inner Attempt confines a mistake to its term; the outer one takes a file that
            // cannot be parsed.
            for (const XmlElement& term : build.ParseSource(path).children) build.Attempt([&] { check(term); });
        });
    }
}

}  // namespace ember::content_build
