#pragma once

#include <string>

#include "engine/graphics/text/text.h"
#include "engine/input/input.h"

namespace ember {

/// A box that takes the keyboard when it is tapped. Typing adds to the end of its text.
class InputField : public KeyTarget, public PointerTarget {
public:
    Signal<const std::string&> onValueChanged;
    /// In characters.
    int maxLength = 200;

    const std::string& GetText() const { return value; }
    void SetText(std::string text);

    void OnPointerDown(const PointerEvent& event) override;
    void OnTyped(std::string_view text) override;
    void OnKey(Key key) override;

    FIELDS(KeyTarget, maxLength, typedText, placeholder)

private:
    void OnFrame() override { ShowText(); }
    void ShowText();

    std::string value;
    Ref<Text> typedText;
    /// Shown while the box is empty and idle.
    OptionalRef<Node> placeholder;
};

}  // namespace ember
