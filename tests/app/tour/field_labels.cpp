// Labels over the field. Figures and effects move behind them, so their letters are judged by the height of their ink,
// the labels of enemies that stand close must not run into each other, and a damage number must not be written over
// a label or over another number.

#include <fmt/core.h>

#include <algorithm>

#include "app/tour/blemishes.h"
#include "battle/effects/rising_text.h"
#include "battle/enemies/enemy_health_bar.h"
#include "driver/target.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/text/text.h"
#include "engine/graphics/view/canvas.h"
#include "engine/scene/node_search.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"

namespace ember {
namespace {

/// In canvas pixels. The digits of a 20-pixel text, enough on a panel, stand 17 tall, which the field swallows.
constexpr float shortestInk = 20;

/// In the world.
std::vector<Rect> InkedLetters(const Text& text) {
    std::vector<Rect> letters;
    const Transform world = text.GetNode().WorldTransform();
    for (const Rect& letter : text.LetterBoxes()) letters.push_back(world.Bounds(letter));
    return letters;
}

std::string InkFault(const Text& text) {
    float tallest = 0;
    for (const Rect& letter : InkedLetters(text)) tallest = std::max(tallest, letter.Size().y * pixelsPerUnit);
    if (tallest >= shortestInk - slack) return "";
    return fmt::format("{} \"{}\" has letters {:.0f} px tall over the field", PathOf(text.GetNode()), text.PlainText(),
                       tallest);
}

/// What a label shows, in the world: its letters and its pictures.
struct Label {
    std::string name;
    std::vector<Rect> marks;
};

Label LabelOf(Node& bar) {
    Label label;
    ForEachNode(bar, [&](Node& node) {
        if (!IsShown(node)) return;
        if (const Text* text = node.Get<Text>(); text && !text->GetText().empty()) {
            std::ranges::move(InkedLetters(*text), std::back_inserter(label.marks));
            if (label.name.empty()) label.name = text->PlainText();
        }
        if (node.Get<Image>()) label.marks.push_back(node.WorldRect());
    });
    return label;
}

bool RunInto(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    return std::ranges::any_of(a, [&](const Rect& mark) {
        return std::ranges::any_of(b, [&](const Rect& other) { return Hides(other, mark); });
    });
}

/// Each damage number whose letters are drawn over those of a health label or of another number.
std::vector<std::string> FindCoveringNumbers() {
    std::vector<std::string> found;
    std::vector<Label> written;
    DrawPass pass;
    for (const DrawPass::Item& item : pass.Order(App<Scene>().Root())) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (!text || text->GetText().empty() || !IsShown(text->GetNode())) continue;
        const Node& node = text->GetNode();
        const bool isNumber = node.GetInParents<DamageTextObj>();
        if (!isNumber && !node.GetInParents<EnemyHealthBar>()) continue;
        Label label{text->PlainText(), InkedLetters(*text)};
        if (isNumber) {
            for (const Label& under : written) {
                if (!RunInto(label.marks, under.marks)) continue;
                found.push_back(fmt::format("the damage number \"{}\" is written over \"{}\"", label.name, under.name));
            }
        }
        written.push_back(std::move(label));
    }
    return found;
}

}  // namespace

std::vector<std::string> FindFieldBlemishes() {
    std::vector<std::string> found;
    std::vector<Label> labels;
    ForEachNode(App<Scene>().Root(), [&](Node& node) {
        if (!IsShown(node) || node.GetInParents<Canvas>()) return;
        if (const Text* text = node.Get<Text>(); text && text->IsEnabled() && !text->GetText().empty()) {
            if (std::string fault = InkFault(*text); !fault.empty()) found.push_back(std::move(fault));
        }
        if (node.Get<EnemyHealthBar>()) labels.push_back(LabelOf(node));
    });
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (!RunInto(labels[i].marks, labels[j].marks)) continue;
            found.push_back(fmt::format("the labels \"{}\" and \"{}\" of two enemies run into each other",
                                        labels[i].name, labels[j].name));
        }
    }
    std::ranges::move(FindCoveringNumbers(), std::back_inserter(found));
    return found;
}

}  // namespace ember
