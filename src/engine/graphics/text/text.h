#pragma once

#include <string>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/text/text_layout.h"

namespace ember {

/// Where a text stands in its rectangle, as shares from the bottom left.
struct TextAlign {
    Vec2 share{0.5f, 0.5f};
};

/// The sides of its node that a text sets to its own preferred size.
enum class TextFit { None, Width, Height, Both };

/// "center", "left", "top", "bottom-right" and so on.
bool ParseField(std::string_view text, TextAlign& value);
/// "none", "width", "height" or "both".
bool ParseField(std::string_view text, TextFit& value);

/// Writing in the node's rectangle. A side of length 0 sets no limit. Nothing is shaped until it is drawn or measured.
class Text : public Graphic {
public:
    float fontSize = 32;
    Font font = Font::Sans;
    TextAlign align;
    /// The outline's width in canvas pixels.
    float outline = 0;
    Color outlineColor = Color::FromBytes(0x2b, 0x22, 0x30);
    bool wrap = false;
    /// Makes the letters smaller, down to `minSize`, when they would not fit.
    bool shrink = true;
    float minSize = 20;
    float lineSpacing = 1;
    TextFit fit = TextFit::None;

    void SetText(std::string value);
    const std::string& GetText() const { return text; }
    std::string PlainText() const { return WithoutTags(text); }

    /// The room that the text needs unshrunk; when it wraps, at the node's width.
    Vec2 PreferredSize() const;
    /// The room that it takes as drawn, and the size that it is drawn at.
    Vec2 DrawnSize() const { return Layout().size; }
    /// Where its lines stand in the node's space, outline left out.
    Rect DrawnRect() const;
    /// Where its lines stand in the world with their outline, which reads as part of the letters over a picture.
    Rect OutlinedWorldRect() const;
    float DrawnFontSize() const;
    /// True when it spills out of its rectangle even so.
    bool Overflows() const;

    /// The share of the letters that is shown, for typing. The others keep their places.
    float Revealed() const { return revealed; }
    void SetRevealed(float share) { revealed = share; }

    void Draw(DrawList& list, const DrawState& state) override;
    void OnResized() override { Fit(); }
    /// The inked rectangle of each letter that is shown, in the node's space, outline left out.
    std::vector<Rect> LetterBoxes() const;
    /// Where its lines begin and end, among the letters of its text without tags.
    const std::vector<TextLayout::Line>& Lines() const { return Layout().lines; }

    FIELDS(Graphic, text, term, fontSize, font, align, outline, outlineColor, wrap, shrink, minSize, lineSpacing, fit)

protected:
    void OnBound() override;
    void OnEnable() override { Fit(); }

private:
    /// Everything but the string that decides where the letters stand.
    struct Settings {
        Typeface* face = nullptr;
        /// Whose rules the lines break by.
        Language language = Language::English;
        Vec2 room{0, 0};
        float fontSize = 0;
        float smallest = 0;
        float lineSpacing = 0;
        bool wrap = false;

        bool operator==(const Settings&) const = default;
    };

    Settings CurrentSettings() const;
    const TextLayout& Layout() const;
    void ArrangeToFit() const;
    bool Fits() const;
    void Fit();
    void DrawLetters(DrawList& list, const DrawState& state, bool asOutline) const;
    size_t ShownLetterCount() const;

    std::string text;
    std::string term;
    float revealed = 1;

    mutable TextLayout layout;
    /// What `layout` was made for; no face when the string has changed since.
    mutable Settings arranged;
    mutable float scale = 1;
    mutable Vec2 preferredSize{0, 0};
};

}  // namespace ember
