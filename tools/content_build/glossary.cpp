/*
 * Checks that the terms of the game call each thing by its listed name in each language. The
 * constructor gathers the terms by key, then the things that refer to them, and fails on a
 * glossary that contradicts itself. Check then searches the term texts, thing by thing and
 * language by language, and gathers the mistakes instead of stopping at the first. Things and
 * terms keep pointers to their XML elements, so the parsed files must outlive the Glossary.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "content_build/steps.h"
#include "engine/assets/xml_checks.h"
#include "engine/core/strings.h"
#include "engine/language/language.h"

namespace ember::content_build {
namespace {

constexpr size_t languageCount = languageCodes.size();
using Texts = std::array<std::string, languageCount>;
// A zero-width space, which would keep a name from matching though the text looks the same.
constexpr std::string_view breakMark = "\u200B";

/// One thing of the game, with the one name it has in each language.
struct Thing {
    const XmlElement* element = nullptr;
    std::string id;
    // Indexed like `languageCodes`. An empty name means that none is given, and matches nothing.
    Texts names;
    /// Names that readers would take for it, which no term may use.
    std::array<std::vector<std::string>, languageCount> others;
    /// The terms that name it. Each says its name.
    std::vector<std::string> terms;
    /// Other things whose names its own name may hold.
    std::set<std::string> holds;
    /// Its name is said by its own terms and by no other.
    bool proper = false;
};

struct Term {
    const XmlElement* element = nullptr;
    Texts texts;
};

// The bytes from `begin` up to but not including `end`. A span lies within itself.
struct Span {
    size_t begin = 0;
    size_t end = 0;
    bool Within(const Span& other) const { return other.begin <= begin && end <= other.end; }
};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Changes ASCII letters only, whatever the locale, and so leaves the other bytes of UTF-8 text
// alone.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Where `name` stands in `text`. English matches whole words from their start in any case, so that "Sword" finds
/// "swords" but "Ore" does not find "Store".
std::vector<Span> Find(std::string_view text, std::string_view name, size_t language) {
    std::vector<Span> found;
    // An empty name would match at every position.
    if (name.empty()) return found;
    const bool english = languageCodes[language] == "en";
    // Adding on the left avoids a subtraction that would wrap round for a name longer than the
    // text. Moving on by one byte also finds matches that overlap.
    for (size_t at = 0; at + name.size() <= text.size(); ++at) {
        const std::string_view here = text.substr(at, name.size());
        const bool same = english ? std::ranges::equal(here, name, {}, Lower, Lower) : here == name;
        if (same && !(english && at > 0 && IsAsciiLetter(text[at - 1]))) found.push_back({at, at + name.size()});
    }
    return found;
}

class Glossary {
public:
    Glossary(const XmlElement& root, const std::vector<XmlElement>& termFiles) {
        // Terms come first, since AddThing looks its keys up in them. What a thing holds is looked
        // up after all things are added, as it may be listed further down.
        for (const XmlElement& file : termFiles) {
            for (const XmlElement& element : file.children) AddTerm(element);
        }
        for (const XmlElement& element : root.children) AddThing(element);
        for (const Thing& thing : things) {
            for (const std::string& id : thing.holds) {
                if (!ids.contains(id)) thing.element->Fail(fmt::format("there is no thing '{}'", id));
            }
        }
    }

    /// The mistakes, as "file:line: what".
    std::vector<std::string> Check() const {
        std::vector<std::string> mistakes;
        for (const Thing& thing : things) {
            for (size_t language = 0; language < languageCount; ++language) {
                CheckOwnTerms(thing, language, mistakes);
                CheckOtherNames(thing, language, mistakes);
                if (thing.proper) CheckProperName(thing, language, mistakes);
            }
        }
        return mistakes;
    }

private:
    void AddTerm(const XmlElement& element) {
        // A key that comes again shares the entry: the later element takes it over, and its texts
        // replace those of the same languages.
        Term& term = terms[element.Require("key")];
        term.element = &element;
        for (size_t language = 0; language < languageCount; ++language) {
            // The break marks between Japanese phrases are not letters of a name.
            if (const std::string* text = element.Find(languageCodes[language])) {
                term.texts[language] = Replace(*text, breakMark, "");
            }
        }
    }

    void AddThing(const XmlElement& element) {
        ExpectElement(element, "thing", {"id", "terms", "holds", "proper", "en", "zh-Hans", "zh-Hant", "ja", "ko"});
        // This reference lasts only until the next `emplace_back`, so it must not be kept past
        // this call.
        Thing& thing = things.emplace_back();
        thing.element = &element;
        thing.id = element.Require("id");
        if (!ids.insert(thing.id).second) element.Fail(fmt::format("'{}' is listed twice", thing.id));
        element.Read("proper", thing.proper);
        ReadNames(element, thing.names);
        for (const XmlElement& other : element.children) AddOtherNames(other, thing);
        element.Read("terms", thing.terms);
        for (const std::string& key : thing.terms) {
            // CheckOwnTerms reads `terms.at(key)` and relies on this test.
            if (!terms.contains(key)) element.Fail(fmt::format("there is no term '{}'", key));
        }
        std::vector<std::string> holds;
        element.Read("holds", holds);
        thing.holds.insert(holds.begin(), holds.end());
        CheckNamesAreUnique(thing);
    }

    static void AddOtherNames(const XmlElement& element, Thing& thing) {
        ExpectElement(element, "not", {"en", "zh-Hans", "zh-Hant", "ja", "ko"});
        Texts names;
        ReadNames(element, names);
        for (size_t language = 0; language < languageCount; ++language) {
            if (!names[language].empty()) thing.others[language].push_back(names[language]);
        }
    }

    static void ReadNames(const XmlElement& element, Texts& names) {
        for (size_t language = 0; language < languageCount; ++language) {
            if (const std::string* name = element.Find(languageCodes[language])) names[language] = *name;
        }
    }

    // Runs as each thing is added, so a pair is compared once, when the later of the two comes.
    // The comparison is exact, case included, and skips languages in which the thing has no name.
    void CheckNamesAreUnique(const Thing& thing) const {
        for (const Thing& other : things) {
            if (&other == &thing) continue;
            for (size_t language = 0; language < languageCount; ++language) {
                if (thing.names[language].empty() || thing.names[language] != other.names[language]) continue;
                thing.element->Fail(fmt::format("'{}' and '{}' are both called {} in {}", other.id, thing.id,
                                                thing.names[language], languageCodes[language]));
            }
        }
    }

    /// Whether the span lies inside a longer name in the text, of any thing but `except`.
    bool WithinAnotherName(std::string_view text, Span span, size_t language, const Thing* except) const {
        for (const Thing& thing : things) {
            // Only a strictly longer name can excuse a span, so a name never excuses itself. If a
            // thing is called "Sword Spirit", the "Sword" at 0 to 5 in that text lies within 0 to
            // 12 and is excused.
            if (&thing == except || thing.names[language].size() <= span.end - span.begin) continue;
            for (const Span name : Find(text, thing.names[language], language)) {
                if (span.Within(name)) return true;
            }
        }
        return false;
    }

    bool IsOwnTerm(const Thing& thing, const std::string& key) const {
        return std::ranges::find(thing.terms, key) != thing.terms.end();
    }

    static std::string Where(const Term& term) {
        return fmt::format("{}:{}: '{}'", term.element->file, term.element->line, term.element->Require("key"));
    }

    /// A term that names the thing says its name, and holds no other thing's name but those it is made of.
    void CheckOwnTerms(const Thing& thing, size_t language, std::vector<std::string>& mistakes) const {
        const std::string& name = thing.names[language];
        if (name.empty()) return;
        for (const std::string& key : thing.terms) {
            const Term& term = terms.at(key);
            const std::string& text = term.texts[language];
            // A term with no text in this language is empty here, and so counts as not saying the
            // name.
            if (Find(text, name, language).empty()) {
                mistakes.push_back(
                    fmt::format("{} does not call {} {} in {}", Where(term), thing.id, name, languageCodes[language]));
            }
            for (const Thing& other : things) {
                // What it holds is excused by id: a thing called "Fire Sword" that lists the thing
                // called "Sword" may say both names.
                if (&other == &thing || thing.holds.contains(other.id)) continue;
                for (const Span span : Find(text, other.names[language], language)) {
                    // The thing itself is left out, so its own longer name is no excuse: a name
                    // made of another must list that one in `holds`.
                    if (WithinAnotherName(text, span, language, &thing)) continue;
                    mistakes.push_back(fmt::format("{} names {} with {}, the name of {}, in {}", Where(term), thing.id,
                                                   other.names[language], other.id, languageCodes[language]));
                    // One mistake for a term and a name is enough, however often the term says it.
                    break;
                }
            }
        }
    }

    /// No term calls the thing by a name it must not have, except inside a listed name that holds those letters.
    void CheckOtherNames(const Thing& thing, size_t language, std::vector<std::string>& mistakes) const {
        for (const std::string& other : thing.others[language]) {
            for (const auto& [key, term] : terms) {
                const std::string& text = term.texts[language];
                for (const Span span : Find(text, other, language)) {
                    // No thing is left out here, so its own name is an excuse as well: "Blade" can
                    // be refused for a thing called "Moon Blade", whose terms still hold those
                    // letters.
                    if (WithinAnotherName(text, span, language, nullptr)) continue;
                    mistakes.push_back(fmt::format("{} calls {} {} in {}, where its name is {}", Where(term), thing.id,
                                                   other, languageCodes[language], thing.names[language]));
                    break;
                }
            }
        }
    }

    /// A proper name means its thing alone, so no other term says it, except inside a longer name.
    void CheckProperName(const Thing& thing, size_t language, std::vector<std::string>& mistakes) const {
        for (const auto& [key, term] : terms) {
            // Its own terms are meant to say the name, and CheckOwnTerms tests that they do.
            if (IsOwnTerm(thing, key)) continue;
            const std::string& text = term.texts[language];
            for (const Span span : Find(text, thing.names[language], language)) {
                if (WithinAnotherName(text, span, language, &thing)) continue;
                mistakes.push_back(fmt::format("{} says {}, which names {} alone, in {}", Where(term),
                                               thing.names[language], thing.id, languageCodes[language]));
                break;
            }
        }
    }

    std::map<std::string, Term> terms;
    // The checks tell things apart by address, so none may be added while they run.
    std::vector<Thing> things;
    std::set<std::string> ids;
};

}  // namespace

void CheckGlossary(BuildContext& build) {
    const std::string glossary = "glossary.xml";
    // The glossary is optional: without this file nothing is checked.
    if (build.Sources(glossary) != std::vector{glossary}) return;
    build.Attempt([&] {
        std::vector<XmlElement> termFiles;
        for (const std::string& path : build.Sources("terms/")) termFiles.push_back(build.ParseSource(path));
        const XmlElement root = build.ParseSource(glossary);
        if (root.tag != "glossary") root.Fail("expected <glossary>");
        // A file that cannot be read throws before this, and Attempt notes that alone. What Check
        // finds is noted one by one.
        for (std::string& mistake : Glossary(root, termFiles).Check()) build.Note(std::move(mistake));
    });
}

}  // namespace ember::content_build
