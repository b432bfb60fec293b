/*
 * Draws controls into ImGui's current window, with text laid out by the engine. Place adds the
 * current origin to a control's rectangle, and Note then records the visible part in `items` or
 * reports that nothing shows, in which case the control is skipped. ScrollView shifts the origin
 * and narrows the clip while its content runs, so controls inside it, even further scroll views,
 * work unchanged.
 */
#include "engine/graphics/immediate/gui.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/view/view.h"

namespace ember {
namespace {

constexpr float pixelsPerNotch = 80;
/// A press that has moved further is a drag, and no longer a tap.
constexpr float dragThreshold = 12;

ImVec2 ToImGui(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromImGui(ImVec2 v) {
    return {v.x, v.y};
}

ImU32 ToImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

void Fill(const Rect& place, Color color, float rounding = 0) {
    ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(place.min), ToImGui(place.max), ToImGui(color), rounding);
}

/// Two controls may bear one text, so a control is known by its place in the content as well.
std::string IdOf(const GuiRect& rect, std::string_view text) {
    // ImGui displays nothing after the two hashes. The position is the one before scrolling, so
    // the id stays the same while the content moves and a press or an edit is not lost.
    return "##" + std::string(text) + std::to_string(rect.x) + std::to_string(rect.y);
}

Vec2 ScrollInput(const Rect& place) {
    const ImGuiIO& io = ImGui::GetIO();
    Vec2 change{0, 0};
    if (place.Contains(FromImGui(io.MousePos))) change.y -= io.MouseWheel * pixelsPerNotch;
    // The frame of the press is left out, since its mouse delta still covers the way to the
    // pressed point.
    const bool dragging = ImGui::IsMouseDown(ImGuiMouseButton_Left) && !ImGui::IsMouseClicked(ImGuiMouseButton_Left);
    // A drag belongs to the view in which it began, even after the pointer has left it.
    if (dragging && place.Contains(FromImGui(io.MouseClickedPos[0]))) change -= FromImGui(io.MouseDelta);
    return change;
}

}  // namespace

Vec2 Gui::ScreenSize() const {
    return App<View>().PixelSize();
}

void Gui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    if (Note(Place(rect), text, false)) Write(Place(rect), text, style);
}

bool Gui::Button(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    const Rect place = Place(rect);
    if (!Note(place, text, true)) return false;
    ImGui::SetCursorScreenPos(ToImGui(place.min));
    const bool released = ImGui::InvisibleButton(IdOf(rect, text).c_str(), ToImGui(place.Size()));

    const Color face = ImGui::IsItemActive() ? Lerp(style.background, Color::Black(), 0.25f) : style.background;
    Fill({place.min + 1.0f, place.max - 1.0f}, face, 4);
    Write(place, text, {style.fontSize, style.color, true});
    // Compares squares, 144 here. ImGui keeps the furthest distance since the press, so dragging
    // away and back does not count as a tap.
    return released && ImGui::GetIO().MouseDragMaxDistanceSqr[0] < dragThreshold * dragThreshold;
}

void Gui::Box(const GuiRect& rect, Color color) {
    if (Note(Place(rect), "", true)) Fill(Place(rect), color);
}

bool Gui::IntField(const GuiRect& rect, std::string_view name, int& value, const GuiStyle& style) {
    const Rect place = Place(rect);
    if (!Note(place, name, true)) return false;
    ImGui::SetCursorScreenPos(ToImGui(place.min));
    ImGui::SetNextItemWidth(rect.width);
    ImGui::SetWindowFontScale(style.fontSize / ImGui::GetFont()->FontSize);
    // A frame is as high as its text plus the padding on both sides: height 40 with text of 24
    // needs 8 above and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {8, (rect.height - style.fontSize) / 2});
    // Steps of 0 leave out the plus and minus buttons.
    const bool entered = ImGui::InputInt(IdOf(rect, name).c_str(), &value, 0, 0, ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::PopStyleVar();
    return entered;
}

void Gui::ScrollView(const GuiRect& rect, Vec2& scroll, Vec2 contentSize, const Action& drawContent) {
    const Rect place = Place(rect);
    if (!Note(place, "", true)) return;
    const Vec2 hidden = contentSize - place.Size();
    scroll += ScrollInput(place);
    // Content of 500 in a view of 300 scrolls from 0 to 200. When the content is smaller, `hidden`
    // is negative, and taking the maximum last brings the scroll to 0.
    scroll = {std::max(0.0f, std::min(scroll.x, hidden.x)), std::max(0.0f, std::min(scroll.y, hidden.y))};

    // Intersects with the clip already in force, so a nested view cannot draw outside its outer
    // one. Note reads this clip as well.
    ImGui::PushClipRect(ToImGui(place.min), ToImGui(place.max), true);
    // The outer origin is kept for restoring, as this view may itself be content of another.
    const Vec2 outer = std::exchange(origin, place.min - scroll);
    Invoke(drawContent);
    origin = outer;
    ImGui::PopClipRect();

    if (hidden.y <= 0) return;
    // A view of 300 over content of 600 shows half: the thumb is 150 long, and at the full scroll
    // of 300 it starts at 150 and ends at the bottom edge.
    const float shown = rect.height / contentSize.y;
    const Vec2 thumb{place.max.x - 8, place.min.y + scroll.y * shown};
    Fill({thumb, thumb + Vec2{6, rect.height * shown}}, Color::White().WithAlpha(0.5f), 3);
}

Rect Gui::Place(const GuiRect& rect) const {
    const Vec2 corner = origin + Vec2{rect.x, rect.y};
    return {corner, corner + Vec2{rect.width, rect.height}};
}

// Returns false when the clip hides the place entirely, and then records nothing.
bool Gui::Note(const Rect& place, std::string_view text, bool takesPointer) {
    const ImDrawList& list = *ImGui::GetWindowDrawList();
    const Rect seen = place.Intersection({FromImGui(list.GetClipRectMin()), FromImGui(list.GetClipRectMax())});
    if (seen.IsEmpty()) return false;
    const float height = ScreenSize().y;
    // Flips the vertical axis to count from the bottom of the screen: in a height of 600, a place
    // from 100 to 140 is stored as 460 to 500.
    items.push_back(
        {std::string(text), {{seen.min.x, height - seen.max.y}, {seen.max.x, height - seen.min.y}}, takesPointer});
    return true;
}

/// With the game's own glyphs, since ImGui's font would have to be baked anew for each size and each Han character.
void Gui::Write(const Rect& place, std::string_view text, const GuiStyle& style) {
    Typeface& face = Typeface::Get(Font::Sans);
    layout.SetText(text, face, CurrentLanguage());
    layout.Arrange({.fontSize = style.fontSize, .width = place.Size().x});

    // The layout's vertical axis points up, so the box hangs below 0 and an alignment of 1 means
    // the top. `corner` flips it back to the screen's downward axis.
    const Rect upright{{0, -place.Size().y}, {place.Size().x, 0}};
    const Vec2 align = style.centered ? Vec2{0.5f, 0.5f} : Vec2{0, 1};
    const auto paint = [&](const Letter& letter, Vec2 pen, float outline) {
        const GlyphAtlas::Glyph& glyph = App<GlyphAtlas>().Find(face, letter.code, letter.size, outline);
        if (!glyph.page) return;
        const auto corner = [&](Vec2 share) { return ToImGui(place.min + (pen + share * letter.size) * Vec2{1, -1}); };
        // The glyph's highest edge is `max.y`, so it goes with the upper left corner on the
        // screen.
        ImGui::GetWindowDrawList()->AddImage(glyph.page, corner({glyph.rect.min.x, glyph.rect.max.y}),
                                             corner({glyph.rect.max.x, glyph.rect.min.y}), ToImGui(glyph.uv.min),
                                             ToImGui(glyph.uv.max), ToImGui(letter.color.value_or(style.color)));
    };
    layout.ForEachLetter(upright, align, layout.glyphs.size(), [&](const Letter& letter, Vec2 pen) {
        // A bold letter has a thin outline in its own colour.
        if (style.bold) paint(letter, pen, 0.025f);
        paint(letter, pen, 0);
    });
}

}  // namespace ember
