/*
 * Chooses the game's language from a locale and looks up terms in it. The language, the locale's
 * code and the loaded terms share one `Terms` object. Terms are read at the first lookup that
 * finds the content's revision changed, so mounting more content needs no call here.
 */
#include "engine/language/language.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/assets/content.h"
#include "engine/assets/xml_element.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace ember {
namespace {

/// "zh_TW.UTF-8" gives "zh", "TW", "UTF" and "8".
std::vector<std::string> PartsOf(std::string_view locale) {
    // Starts with one empty part, so the result always has a front, even for an empty locale.
    std::vector<std::string> parts(1);
    for (const char c : locale) {
        if (std::string_view("_-.@").find(c) == std::string_view::npos) {
            parts.back() += c;
        } else {
            parts.emplace_back();
        }
    }
    return parts;
}

Language LanguageOf(const std::vector<std::string>& locale) {
    const auto has = [&](const char* part) { return std::ranges::count(locale, part) > 0; };
    if (locale.front() == "ja") return Language::Japanese;
    if (locale.front() == "ko") return Language::Korean;
    if (locale.front() != "zh") return Language::English;
    // A script that is named outweighs the region: "zh_Hans_HK" is simplified, though "zh_HK" is
    // traditional. A bare "zh" is simplified.
    const bool isTraditional = has("Hant") || (!has("Hans") && (has("TW") || has("HK") || has("MO")));
    return isTraditional ? Language::ChineseTraditional : Language::ChineseSimplified;
}

/// The terms of every mounted file under terms/.
class Terms {
public:
    using Translations = std::array<std::string, languageCodes.size()>;

    const Translations* Find(std::string_view key) {
        if (revision != App<Content>().Revision()) Reload();
        const auto found = terms.find(key);
        return found == terms.end() ? nullptr : &found->second;
    }

    Language language = Language::English;
    std::string localeLanguageCode = "en";
    std::set<std::string, std::less<>> reportedMissing;

private:
    void Reload() {
        revision = App<Content>().Revision();
        for (const std::string& path : App<Content>().List("terms/")) {
            for (const XmlElement& term : XmlElement::Load(path).children) {
                // When two files have the same key, the one listed later replaces the earlier.
                Translations& translations = terms[term.Require("key")];
                // The position in `languageCodes` is also the number that `Translate` makes from a
                // `Language`, so both must keep the same order.
                for (size_t i = 0; i < translations.size(); ++i) translations[i] = term.Require(languageCodes[i]);
            }
        }
    }

    std::map<std::string, Translations, std::less<>> terms;
    size_t revision = 0;
};

}  // namespace

Language CurrentLanguage() {
    return App<Terms>().language;
}

void SetLanguage(Language language) {
    App<Terms>().language = language;
}

std::string SystemLocale() {
    // In the order in which gettext asks. The first holds a list, by preference.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset. From a list such as "de:fr" only "de"
        // is used.
        if (value && *value) return std::string(Split(value, ':').front());
    }
    return "C";
}

// The code is kept even for a language the game lacks: "de_DE.UTF-8" gives the code "de" but shows
// English. "C" is too short to name a language and "POSIX" is ruled out, so both give "en".
void SetLocale(std::string_view locale) {
    const std::vector<std::string> parts = PartsOf(locale);
    const bool namesLanguage = parts.front().size() >= 2 && parts.front() != "POSIX";
    App<Terms>().localeLanguageCode = namesLanguage ? parts.front() : "en";
    SetLanguage(LanguageOf(parts));
}

std::string LocaleLanguageCode() {
    return App<Terms>().localeLanguageCode;
}

bool HasTerm(std::string_view key) {
    return App<Terms>().Find(key) != nullptr;
}

std::string Translate(std::string_view key) {
    if (key.empty()) return {};
    const Terms::Translations* translations = App<Terms>().Find(key);
    if (translations) return (*translations)[static_cast<size_t>(CurrentLanguage())];
    // The insertion succeeds only the first time, so a missing term is logged once and not at
    // every lookup.
    if (App<Terms>().reportedMissing.emplace(key).second) Log::Error(fmt::format("there is no term \"{}\"", key));
    return {};
}

}  // namespace ember
