#pragma once

#include <string>

#include "engine/graphics/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// A one-line notice that fades by itself. A new one replaces it at once.
class FloatTipPanel : public UI {
public:
    Ref<Text> messText;
    Tween ani;

    FIELDS(UI, messText)

    using UI::ShowUI;
    void ShowUI() override;
    void ShowUI(const std::string& msg) override;
};

}  // namespace ember
