/*
 * Keeps a list of debug options and paints them as a foldable panel in each immediate-mode pass.
 * Open creates a node whose component owns the painter, and from then on Paint draws the tab and,
 * when unfolded, the scrolling list. Controls read their value through the getter in every pass
 * and call the setter in the pass in which the player changes it. The height of the list is
 * measured while it is painted and used by the next pass.
 */
#include "engine/graphics/immediate/options_console.h"

#include <algorithm>

#include "engine/core/lifetime.h"
#include "engine/graphics/immediate/immediate_mode.h"
#include "engine/graphics/view/view.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

// In canvas pixels.
constexpr float rowHeight = 64;
constexpr float panelWidth = 1440;
constexpr int columns = 3;

constexpr Color panelColor{0.1f, 0.08f, 0.12f, 0.94f};
constexpr Color headingColor = Color::FromBytes(0xe9, 0xc4, 0x6a);
constexpr Color onColor = Color::FromBytes(0x2a, 0x8c, 0x6a);

GuiStyle StyleFor(float row) {
    return {.fontSize = row * 0.4f, .centered = true};
}

}  // namespace

void OptionsConsole::AddAction(std::string category, std::string name, Action action) {
    // The order of adding decides the order of the categories and of the options within each.
    options.push_back({std::move(category), std::move(name), std::move(action)});
}

void OptionsConsole::AddInt(std::string category, std::string name, std::function<int()> get,
                            std::function<void(int)> set) {
    options.push_back({std::move(category), std::move(name), Value<int>{std::move(get), std::move(set)}});
}

void OptionsConsole::AddBool(std::string category, std::string name, std::function<bool()> get,
                             std::function<void(bool)> set) {
    options.push_back({std::move(category), std::move(name), Value<bool>{std::move(get), std::move(set)}});
}

void OptionsConsole::Open() {
    if (IsOpen()) return;
    Node& node = App<Scene>().Root().AddChild("optionsConsole");
    // The component must outlive a change of scene, since IsOpen goes by whether it is alive.
    node.KeepAcrossScenes();
    host = node.Add<Component>();
    App<ImmediateMode>().Add(*host, [this](Gui& gui) { Paint(gui); });
}

void OptionsConsole::Paint(Gui& gui) {
    const float row = rowHeight * App<View>().Scale();
    const float width = panelWidth * App<View>().Scale();
    const Vec2 screen = gui.ScreenSize();
    // Between the currencies and the level banner, where it hides no button of the game.
    const GuiRect tab{screen.x / 2 + 5 * row, 0, 2.5f * row, row};
    // The tap counts at once, so the panel appears or goes in this same pass, while the tab's text
    // follows in the next.
    if (gui.Button(tab, unfolded ? "Hide" : "Debug", StyleFor(row))) unfolded = !unfolded;
    if (!unfolded) return;

    // Leaves one row free above, for the tab, and one below: with a screen 1080 high and rows of
    // 64, it is 952 high.
    const GuiRect panel{(screen.x - width) / 2, row, width, screen.y - 2 * row};
    gui.Box(panel, panelColor);
    gui.ScrollView(panel, scroll, {width, listHeight}, [&] { PaintList(gui, width, row); });
}

void OptionsConsole::PaintList(Gui& gui, float width, float row) {
    // At a width of 1440 and a row of 64, the gap is 8 and a cell takes (1440 - 32) / 3, about
    // 469, of which the last 8 stay empty.
    const float gap = row / 8;
    const float cell = (width - 4 * gap) / columns;
    float y = 0;
    for (auto first = options.begin(); first != options.end(); ++first) {
        // Only the first option of a category gets past this, and the inner loop then gathers the
        // rest, so options of one category need not be neighbours.
        if (std::ranges::find(options, first->category, &Option::category) != first) continue;
        const std::string_view heading = first->category.empty() ? "Other" : std::string_view(first->category);
        gui.Label({0, y, width, row}, heading, {row / 2, headingColor, true});

        int count = 0;
        for (const Option& option : options) {
            if (option.category != first->category) continue;
            const auto column = static_cast<float>(count++ % columns);
            // Column 0 starts a new row, also for the first option, which moves it below the
            // heading. Four options take columns 0, 1, 2 and 0, and so two rows.
            if (column == 0) y += row + gap;
            PaintOption(gui, option, {2 * gap + column * cell, y, cell - gap, row});
        }
        y += row + gap;
    }
    listHeight = y;
}

void OptionsConsole::PaintOption(Gui& gui, const Option& option, GuiRect rect) {
    GuiStyle style = StyleFor(rect.height);
    if (const auto* action = std::get_if<Action>(&option.control)) {
        if (gui.Button(rect, option.name, style)) Invoke(*action);
    } else if (const auto* flag = std::get_if<Value<bool>>(&option.control)) {
        const bool isOn = flag->get();
        if (isOn) style.background = onColor;
        if (gui.Button(rect, option.name + (isOn ? ": on" : ": off"), style)) flag->set(!isOn);
    } else if (const auto* number = std::get_if<Value<int>>(&option.control)) {
        const float split = rect.width * 0.65f;
        gui.Label({rect.x, rect.y, split, rect.height}, option.name, style);
        // The field edits this copy, and the setter is called only once a new number has been
        // entered.
        int value = number->get();
        if (gui.IntField({rect.x + split, rect.y, rect.width - split, rect.height}, option.name, value, style)) {
            number->set(value);
        }
    }
}

}  // namespace ember
