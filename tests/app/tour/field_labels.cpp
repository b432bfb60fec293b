// Labels over the field. Figures and effects move behind them, so their letters are judged by the height of their ink.
// The labels of enemies that stand close must not run into each other, nor into the boss's label or over the boss's
// figure; a damage number must be seen whole, neither covered by a label nor written over another number.

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "app/tour/blemishes.h"
#include "battle/effects/rising_text.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_health_bar.h"
#include "battle/game_manager.h"
#include "driver/target.h"
#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/text/text.h"
#include "engine/graphics/view/canvas.h"
#include "engine/scene/node_search.h"
#include "engine/scene/scene.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/ui.h"

namespace ember {
namespace {

/// In canvas pixels. The digits of a 20-pixel text, enough on a panel, stand 17 tall, which the field swallows.
constexpr float shortestInk = 20;
/// In canvas pixels: how far a label may reach over the edge of the boss's figure, where its outline runs.
constexpr float bossMargin = 12;
/// In canvas pixels: a little more than the tallest of the enemies but the bosses. A label further from its enemy's
/// figure seems another's.
constexpr float farthestLabel = 150;
/// In canvas pixels: a label that moves further than this from one frame to the next has jumped; the eye loses it.
constexpr float longestStride = 20;
/// In frames: a label that jumps back to its old place within half a second seems to flicker between two.
constexpr int64_t flickerFrames = 30;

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

bool IsLabel(const Node& node) {
    return node.GetInParents<EnemyHealthBar>();
}

/// Each damage number whose letters a health label drawn after it covers, or that is written over another number.
std::vector<std::string> FindCoveredNumbers() {
    std::vector<std::string> found;
    std::vector<Label> numbers;
    DrawPass pass;
    for (const DrawPass::Item& item : pass.Order(App<Scene>().Root())) {
        const Node& node = item.graphic->GetNode();
        if (!IsShown(node)) continue;
        if (const auto* text = dynamic_cast<const Text*>(item.graphic); text && node.GetInParents<DamageTextObj>()) {
            if (text->GetText().empty()) continue;
            Label number{text->PlainText(), InkedLetters(*text)};
            for (const Label& under : numbers) {
                if (!RunInto(number.marks, under.marks)) continue;
                found.push_back(
                    fmt::format("the damage number \"{}\" is written over \"{}\"", number.name, under.name));
            }
            numbers.push_back(std::move(number));
        } else if (IsLabel(node)) {
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            if (text && text->GetText().empty()) continue;
            const std::vector<Rect> marks = text ? InkedLetters(*text) : std::vector<Rect>{node.WorldRect()};
            for (const Label& under : numbers) {
                if (!RunInto(under.marks, marks)) continue;
                found.push_back(fmt::format("the damage number \"{}\" is covered by {} of a health label", under.name,
                                            text ? fmt::format("\"{}\"", text->PlainText()) : "the bar"));
            }
        }
    }
    return found;
}

/// A label so far over or under its enemy's figure that it seems another's.
std::string StrayFault(const Label& label, const Rect& body) {
    if (label.marks.empty()) return "";
    Rect area = label.marks.front();
    for (const Rect& mark : label.marks) area = area.Union(mark);
    const float apart = std::max({area.min.y - body.max.y, body.min.y - area.max.y, 0.0f}) * pixelsPerUnit;
    if (apart <= farthestLabel + slack) return "";
    return fmt::format("the label \"{}\" stands {:.0f} px from its enemy", label.name, apart);
}

/// Each label of another enemy that runs into the boss's label or stands over the boss's figure.
std::vector<std::string> FindLabelsOverTheBoss(const std::vector<Label>& labels, const Label& bossLabel,
                                               const Rect& bossBody) {
    std::vector<std::string> found;
    const Rect body = bossBody.Grown(-bossMargin / pixelsPerUnit);
    for (const Label& label : labels) {
        if (RunInto(label.marks, bossLabel.marks)) {
            found.push_back(fmt::format("the label \"{}\" runs into the boss's label", label.name));
        }
        if (std::ranges::any_of(label.marks, [&](const Rect& mark) { return mark.Overlaps(body); })) {
            found.push_back(fmt::format("the label \"{}\" stands over the boss", label.name));
        }
    }
    return found;
}

/// The world rectangles of the battle interface's controls that are shown now.
std::vector<Rect> HudControls() {
    std::vector<Rect> controls;
    ForEachNode(Manager().gameUI->GetNode(), [&](const Node& node) {
        if (node.Get<Control>() && IsShown(node)) controls.push_back(node.WorldRect());
    });
    return controls;
}

std::vector<std::string> FindLabelsUnderTheHud(const std::vector<Label>& labels) {
    std::vector<std::string> found;
    if (labels.empty()) return found;  // Nor, perhaps, a battle.
    const std::vector<Rect> controls = HudControls();
    for (const Label& label : labels) {
        if (!RunInto(label.marks, controls) && !RunInto(controls, label.marks)) continue;
        found.push_back(fmt::format("the label \"{}\" stands under a control of the battle", label.name));
    }
    return found;
}

std::string ArmorFault(const EnemyHealthBar& bar, const Label& label) {
    if (IsShown(bar.armorText->GetNode()) && !bar.armorText->GetText().empty()) return "";
    return fmt::format("the label \"{}\" leaves out its enemy's armor", label.name);
}

/// Where a label stands on the screen, in canvas pixels: the middle of its bar or its boss mark.
Vec2 PlaceOf(const EnemyHealthBar& bar) {
    const Node& shown = bar.enemyData->isBoss ? *bar.bossNode : *bar.sliderNode;
    return shown.WorldPosition() * pixelsPerUnit;
}

}  // namespace

void LabelWatch::See() {
    ForEachNode(App<Scene>().Root(), [&](const Node& node) {
        const EnemyHealthBar* bar = node.Get<EnemyHealthBar>();
        if (!bar || !IsShown(node) || !bar->enemyData || !bar->enemyData->parent.IsAlive()) return;
        Follow(bar, bar->valueText->PlainText(), PlaceOf(*bar));
    });
    std::erase_if(tracks, [](const auto& track) { return track.second.seenFrame != Time::Frame(); });
}

void LabelWatch::Follow(const void* label, const std::string& name, Vec2 place) {
    const auto [found, isNew] = tracks.try_emplace(label, Track{.place = place});
    Track& track = found->second;
    track.seenFrame = Time::Frame();
    const Vec2 from = std::exchange(track.place, place);
    if (isNew || Length(place - from) <= longestStride + slack) return;
    ++jumps;
    if (track.jumpFrame >= 0 && Time::Frame() - track.jumpFrame <= flickerFrames &&
        Length(place - track.jumpedFrom) <= longestStride) {
        faults.push_back(fmt::format("the label \"{}\" jumps {:.0f} px and back within {:.1f} s", name,
                                     Length(place - from), (Time::Frame() - track.jumpFrame) / 60.0));
    }
    track.jumpFrame = Time::Frame();
    track.jumpedFrom = from;
}

std::vector<std::string> FindFieldBlemishes() {
    std::vector<std::string> found;
    std::vector<Label> labels;
    std::optional<std::pair<Label, Rect>> boss;
    std::vector<std::string> strays;
    std::vector<Label> all;
    ForEachNode(App<Scene>().Root(), [&](Node& node) {
        if (!IsShown(node) || node.GetInParents<Canvas>()) return;
        if (const Text* text = node.Get<Text>(); text && text->IsEnabled() && !text->GetText().empty()) {
            if (std::string fault = InkFault(*text); !fault.empty()) found.push_back(std::move(fault));
        }
        const EnemyHealthBar* bar = node.Get<EnemyHealthBar>();
        if (!bar || !bar->enemyData || !bar->enemyData->parent.IsAlive()) return;
        all.push_back(LabelOf(node));
        if (bar->enemyData->isBoss) {
            boss.emplace(all.back(), bar->enemyData->parent->Body());
        } else {
            labels.push_back(all.back());
            for (std::string fault :
                 {StrayFault(labels.back(), bar->enemyData->parent->Body()), ArmorFault(*bar, labels.back())}) {
                if (!fault.empty()) strays.push_back(std::move(fault));
            }
        }
    });
    std::ranges::move(strays, std::back_inserter(found));
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (!RunInto(labels[i].marks, labels[j].marks)) continue;
            found.push_back(fmt::format("the labels \"{}\" and \"{}\" of two enemies run into each other",
                                        labels[i].name, labels[j].name));
        }
    }
    std::ranges::move(FindLabelsUnderTheHud(all), std::back_inserter(found));
    if (boss) std::ranges::move(FindLabelsOverTheBoss(labels, boss->first, boss->second), std::back_inserter(found));
    std::ranges::move(FindCoveredNumbers(), std::back_inserter(found));
    return found;
}

}  // namespace ember
