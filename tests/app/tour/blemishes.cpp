/*
 * Walks the scene as it stands and describes the faults in the look of its texts and controls.
 * FindBlemishes settles the layout, then hands the texts and controls of shown nodes to the
 * matching FaultOf, which returns the first fault it meets or an empty string. Sizes are compared
 * in canvas pixels but places in world units, hence the divisions by pixelsPerUnit. Covered
 * letters and faults on the field are searched for separately and appended last.
 */
#include "app/tour/blemishes.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "driver/target.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/groups.h"
#include "engine/graphics/text/text.h"
#include "engine/graphics/text/typeface.h"
#include "engine/graphics/view/canvas.h"
#include "engine/graphics/view/view.h"
#include "engine/language/language.h"
#include "engine/scene/node_search.h"
#include "engine/scene/scene.h"
#include "engine/widgets/control.h"
#include "engine/widgets/layout.h"

namespace ember {
namespace {

// In canvas pixels.
constexpr float smallestLetter = 20;
constexpr float smallestControl = 64;

// A positive margin widens the outer rectangle, so the inner one may stick out by that much on
// each side.
bool Encloses(const Rect& outer, const Rect& inner, float margin) {
    const Rect room{outer.min - margin, outer.max + margin};
    return room.Contains(inner.min) && room.Contains(inner.max);
}

/// Figures walk in from beyond the edges, and a list holds more than it shows.
bool IsOffScreen(const Node& node, const Rect& localRect) {
    if (!node.GetInParents<Canvas>() || node.GetInParents<Clipper>()) return false;
    return !Encloses(App<View>().WorldRect(), node.WorldTransform().Bounds(localRect), slack / pixelsPerUnit);
}

/// A text that takes the size it needs cannot overflow, but it can push its row over the row's edges.
bool OutgrowsItsRow(const Text& text) {
    const Node& node = text.GetNode();
    if (text.fit == TextFit::None) return false;
    // Climbs only while the parents are layout groups, and looks at the left and right edges
    // alone. With a row from 0 to 100 and a text from 10 to 110, the overhang is max(-10, 10) =
    // 10.
    for (const Node* row = node.Parent(); row && row->Get<LayoutGroup>(); row = row->Parent()) {
        const Rect own = node.WorldRect();
        const Rect room = row->WorldRect();
        if (std::max(room.min.x - own.min.x, own.max.x - room.max.x) > slack / pixelsPerUnit) return true;
    }
    return false;
}

// In English or Korean a Han letter betrays a text left untranslated; in any other language it
// proves nothing and is let pass.
bool IsForeign(char32_t code) {
    const bool isHan = code >= 0x4E00 && code <= 0x9FFF;
    return isHan && (CurrentLanguage() == Language::English || CurrentLanguage() == Language::Korean);
}

std::string FaultOf(const Text& text) {
    if (text.Overflows() || OutgrowsItsRow(text)) return "does not fit";
    if (IsOffScreen(text.GetNode(), text.DrawnRect())) return "is off the screen";

    Typeface& face = Typeface::Get(text.font);
    TextLayout layout;
    layout.SetText(text.GetText(), face, CurrentLanguage());
    // Laid out again at the size in fact drawn: a 40-pixel text shrunk to 30 gets the scale 0.75,
    // so its letters are judged as the player sees them.
    layout.Arrange({.fontSize = text.fontSize, .scale = text.DrawnFontSize() / text.fontSize});
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Letter& letter = glyph.letter;
        if (letter.code <= ' ') continue;
        if (!face.Has(letter.code)) return fmt::format("needs the letter U+{:X}", uint32_t{letter.code});
        if (IsForeign(letter.code)) return "is not translated";
        if (letter.size < smallestLetter - slack) return fmt::format("has letters of {:.0f} px", letter.size);
    }
    return "";
}

std::string FaultOf(const Control& control) {
    const Node& node = control.GetNode();
    const Vec2 size = node.Size();
    // The shorter side decides: 200x60 is too small, while a side of 63.5 still passes.
    if (std::min(size.x, size.y) < smallestControl - slack) return fmt::format("is only {}x{}", size.x, size.y);
    return IsOffScreen(node, node.LocalRect()) ? "is off the screen" : "";
}

}  // namespace

std::vector<std::string> FindBlemishes() {
    // Pending layout must be done first, or the rectangles measured below could be out of date.
    App<LayoutQueue>().Flush();
    std::vector<std::string> found;
    ForEachNode(App<Scene>().Root(), [&](const Node& node) {
        if (!IsShown(node)) return;
        if (const Text* text = node.Get<Text>(); text && text->IsEnabled() && !text->GetText().empty()) {
            const std::string fault = FaultOf(*text);
            if (!fault.empty()) found.push_back(fmt::format("{} \"{}\" {}", PathOf(node), text->PlainText(), fault));
        }
        // The tutorial's spotlight is larger than its target on purpose, also at the edges.
        if (const Control* control = node.Get<Control>(); control && node.Parent()->id != "lookAtNode") {
            const std::string fault = FaultOf(*control);
            if (!fault.empty()) found.push_back(PathOf(node) + " " + fault);
        }
    });
    std::ranges::move(FindCoveredLetters(), std::back_inserter(found));
    std::ranges::move(FindFieldBlemishes(), std::back_inserter(found));
    return found;
}

}  // namespace ember
