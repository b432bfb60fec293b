/*
 * Edits one line of text at its end, counting in characters and not bytes. Typing and deleting
 * both go through SetText, which cuts to maxLength and signals only a real change.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/widgets/control.h"

namespace ember {
namespace {

constexpr int caretBlinkFrames = 32;

/// In UTF-8.
bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character: of the two bytes of "é", C3 counts and A9
    // does not.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

std::string FirstCharacters(std::string text, int count) {
    // Cuts at the start of the first character too many: with a count of 2, "aéb" is cut before
    // the b.
    text.erase(std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- <= 0; }),
               text.end());
    return text;
}

}  // namespace

void InputField::SetText(std::string text) {
    text = FirstCharacters(std::move(text), maxLength);
    if (text == value) return;
    value = std::move(text);
    ShowText();
    onValueChanged(value);
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (GroupsAllowUse(GetNode())) App<Input>().SetFocus(this);
}

void InputField::OnTyped(std::string_view text) {
    SetText(value + std::string(text));
}

void InputField::OnKey(Key key) {
    if (key == Key::Enter) return App<Input>().SetFocus(nullptr);
    // Any key but Enter deletes the last character. On an empty text the count is -1, which
    // changes nothing.
    SetText(FirstCharacters(value, static_cast<int>(std::ranges::count_if(value, StartsCharacter)) - 1));
}

void InputField::ShowText() {
    const bool focused = App<Input>().Focus() == this;
    const bool caret = focused && Time::Frame() / caretBlinkFrames % 2 == 0;
    typedText->SetText(caret ? value + "|" : value);
    if (placeholder) placeholder->SetActive(value.empty() && !focused);
}

}  // namespace ember
