/*
 * Picks an image's picture by language once, when the component starts. I2_Sprite matches a
 * translated key against its five pictures, while LangIma asks GameSet for the language.
 */
#include "ui/parts/language_images.h"

#include "engine/language/language.h"
#include "foundation/foundation.h"

namespace ember {

void I2_Sprite::OnCreate() {
    image = Get<Image>();
    if (!image) _QelLog::Error(GetNode().id, "Is Null");
}

void I2_Sprite::OnStart() {
    _QelLog::PrintCyan(GetNode().id, "I2 Check Start");
    if (!image) return;
    if (HasTerm("I2_Key")) Choose(Translate("I2_Key"));
    if (IsSetNativeSize) image->SetNativeSize();
}

// Note that "CN_T" selects FN. An unknown key keeps the picture already set, and the image is
// switched off if it ends up with none, as when "KO" is chosen and KO is empty.
void I2_Sprite::Choose(std::string_view languageKey) {
    const std::pair<std::string_view, Sprite> choices[] = {
        {"CN", CN}, {"CN_T", FN}, {"EN", EN}, {"KO", KO}, {"JA", JAP}};
    for (const auto& [key, sprite] : choices) {
        if (key == languageKey) image->sprite = sprite;
    }
    image->SetEnabled(static_cast<bool>(image->sprite));
}

void I2_Sprite::ShowNative(Sprite sprite) {
    image->sprite = sprite;
    image->SetNativeSize();
}

void LangIma::OnStart() {
    ima = Get<Image>();
    if (!_QelLog::IsNotNull(ima)) return;
    ima->sprite = GameSet::GetLan() == Lan::EN ? ENIma : CNIma;
    ima->SetNativeSize();
}

}  // namespace ember
