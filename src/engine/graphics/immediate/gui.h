#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/graphics/text/text_layout.h"

namespace ember {

/// In screen pixels from the top left of the screen, or of the content inside a scroll view.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct GuiStyle {
    /// In screen pixels.
    float fontSize = 20;
    Color color;
    /// Otherwise the text starts at the top left.
    bool centered = false;
    bool bold = false;
    /// Of a button.
    Color background = Color::FromBytes(0x46, 0x3a, 0x52);
};

/// A label or control of the last pass, by which a script can read and tap it.
struct GuiItem {
    std::string text;
    /// In screen pixels from the bottom left, as the pointer counts.
    Rect rect;
    bool takesPointer = false;
};

/// What one immediate-mode pass can draw. Later things lie over earlier ones.
class Gui {
public:
    Vec2 ScreenSize() const;

    /// Wraps at the rectangle's width.
    void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
    /// True in the pass in which it is tapped.
    bool Button(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
    /// A solid colour, which keeps the pointer from what lies under it.
    void Box(const GuiRect& rect, Color color);
    /// A number to type over. True in the pass in which a new one is entered.
    bool IntField(const GuiRect& rect, std::string_view name, int& value, const GuiStyle& style = {});
    /// Shows what `drawContent` draws, moved by `scroll`. Dragging and the wheel change `scroll`, within the content.
    void ScrollView(const GuiRect& rect, Vec2& scroll, Vec2 contentSize, const Action& drawContent);

private:
    friend class ImmediateMode;
    Gui() = default;

    Rect Place(const GuiRect& rect) const;
    /// False when the place is out of sight.
    bool Note(const Rect& place, std::string_view text, bool takesPointer);
    void Write(const Rect& place, std::string_view text, const GuiStyle& style);

    std::vector<GuiItem> items;
    /// Of the content being drawn, from the top left of the screen.
    Vec2 origin{0, 0};
    TextLayout layout;
};

}  // namespace ember
