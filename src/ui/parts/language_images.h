#pragma once

#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// An image with one picture for each of the five languages.
class I2_Sprite : public GameComponent {
public:
    Ref<Image> image;
    Sprite CN, EN, FN, JAP, KO;
    bool IsSetNativeSize = false;

    FIELDS(GameComponent, CN, EN, FN, JAP, KO, IsSetNativeSize)

    void SetCN() { ShowNative(CN); }
    void SetEN() { ShowNative(EN); }
    void SetFN() { ShowNative(FN); }
    void SetJap() { ShowNative(JAP); }
    void SetKo() { ShowNative(KO); }

private:
    void OnCreate() override;
    void OnStart() override;
    void Choose(std::string_view languageKey);
    void ShowNative(Sprite sprite);
};

/// An image with an English picture, and a Chinese one for every other language.
class LangIma : public GameComponent {
public:
    Ref<Image> ima;
    Sprite CNIma, ENIma;

    FIELDS(GameComponent, CNIma, ENIma)

private:
    void OnStart() override;
};

}  // namespace ember
