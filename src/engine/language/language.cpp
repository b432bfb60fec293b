#include "engine/language/language.h"

#include <array>
#include <map>

#include "engine/assets/content.h"
#include "engine/assets/xml_element.h"
#include "engine/core/lifetime.h"

namespace ember {
namespace {

/// The attributes of a term, in the order of `Language`.
constexpr std::array languageCodes{"en", "zh-Hans", "zh-Hant", "ja", "ko"};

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

private:
    void Reload() {
        revision = App<Content>().Revision();
        for (const std::string& path : App<Content>().List("terms/")) {
            for (const XmlElement& term : XmlElement::Load(path).children) {
                Translations& translations = terms[term.Require("key")];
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

bool HasTerm(std::string_view key) {
    return App<Terms>().Find(key) != nullptr;
}

std::string Translate(std::string_view key) {
    const Terms::Translations* translations = App<Terms>().Find(key);
    return translations ? (*translations)[static_cast<size_t>(CurrentLanguage())] : std::string();
}

}  // namespace ember
