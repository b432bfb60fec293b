#include "battle/effects/field_spacer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/effects/rising_text.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_health_bar.h"
#include "engine/widgets/layout.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// In canvas pixels: enough that two labels, one over the other, read as two.
constexpr float labelGap = 10;
/// How many steps of its own height a label may move over its enemy's head, or under its feet, to stand clear.
constexpr int mostSteps = 6;
/// A label would rather stand a step further off than over another enemy's figure, where it seems to be that one's.
constexpr size_t figureCost = 6;
/// In the world: half a pixel more than a step, so that a rounding does not make a label touch the one a step off.
constexpr float hair = 0.5f / pixelsPerUnit;

/// Where a label may stand, as moves from its place over its enemy's head, in the world: first just under the enemy's
/// feet, or half or a whole label aside; then over the damage numbers that rise from its body, likewise; and then all
/// of them a step further off. So a crowd's labels sit under and over their enemies, and still across them, before any
/// is pushed further, and the label of an enemy before the boss stands beside the boss's figure rather than high over
/// its head. None goes below the floor, so the nearest enemies' labels stand over them.
std::vector<Vec2> PlacesFor(const Rect& label, const Enemy& enemy, float gap, float floor) {
    const float step = label.Size().y + gap + hair;
    const float under = enemy.Body().min.y - gap - hair - label.max.y;
    const float over = std::max(0.0f, enemy.NumbersTop() + gap + hair - label.min.y);
    const float aside = label.Size().x / 2;
    const std::array sideways{0.0f, -aside, aside, -2 * aside, 2 * aside};
    std::vector<Vec2> places;
    for (int k = 0; k <= mostSteps; ++k) {
        for (const float x : sideways) {
            if (label.min.y + under - k * step >= floor) places.emplace_back(x, under - k * step);
        }
        for (const float x : sideways) places.emplace_back(x, over + k * step);
    }
    return places;
}

}  // namespace

Routine FieldSpacer::Space() {
    for (;;) {
        co_await EndOfFrame();
        PlaceLabels();
        RetireCoveredNumbers();
    }
}

std::vector<EnemyHealthBar*> FieldSpacer::LabelsToPlace(std::vector<Rect>& fixed) {
    std::vector<EnemyHealthBar*> bars;
    for (const auto& child : GetNode().Children()) {
        EnemyHealthBar* bar = child->Get<EnemyHealthBar>();
        if (!bar || !bar->enemyData || !bar->enemyData->parent.IsAlive() || !child->IsActive()) continue;
        bar->Move({0, 0});
        bar->Shorten(false);
        if (bar->enemyData->isBoss) {
            fixed.push_back(bar->Footprint());
            fixed.push_back(bar->enemyData->parent->Body());
        } else {
            bars.push_back(bar);
        }
    }
    // The nearest enemies, whose labels cannot go under them, choose first.
    const auto feet = [](const EnemyHealthBar* bar) { return bar->enemyData->parent->Body().min.y; };
    std::ranges::stable_sort(bars, {}, feet);
    return bars;
}

void FieldSpacer::PlaceLabels() {
    // A boss's label and figure stay where they are, and the others make room for them.
    std::vector<Rect> fixed;
    const std::vector<EnemyHealthBar*> bars = LabelsToPlace(fixed);
    const float gap = labelGap / pixelsPerUnit;
    std::vector<Rect> footprints;
    std::vector<std::vector<Vec2>> places;
    const auto measure = [&](size_t i) {
        footprints[i] = bars[i]->Footprint();
        places[i] = PlacesFor(footprints[i], *bars[i]->enemyData->parent, gap, floor);
    };
    footprints.resize(bars.size());
    places.resize(bars.size());
    for (size_t i = 0; i < bars.size(); ++i) measure(i);
    // Labels that would touch in their first places give up their armor, which a crowd can spare, and take less room.
    std::vector<Rect> first;
    for (size_t i = 0; i < bars.size(); ++i) first.push_back(footprints[i].Moved(places[i].front()));
    for (size_t i = 0; i < bars.size(); ++i) {
        const Rect room = first[i].Grown(gap);
        const auto near = [&](const Rect& other) { return &other != &first[i] && room.Overlaps(other); };
        if (std::ranges::none_of(first, near) && std::ranges::none_of(fixed, near)) continue;
        bars[i]->Shorten(true);
        measure(i);
    }
    std::vector<Rect> figures;
    for (const EnemyHealthBar* bar : bars) figures.push_back(bar->enemyData->parent->Body());
    const std::vector<Vec2> moves = PlaceApart(footprints, places, std::move(fixed), gap, {figures, figureCost});
    for (size_t i = 0; i < bars.size(); ++i) bars[i]->Move(moves[i] * pixelsPerUnit);
}

void FieldSpacer::RetireCoveredNumbers() {
    std::vector<Rect> newer;
    const auto& children = GetNode().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        DamageTextObj* number = (*child)->Get<DamageTextObj>();
        if (!number || !(*child)->IsActive()) continue;
        const Rect ink = number->text->OutlinedWorldRect();
        if (std::ranges::any_of(newer, [&](const Rect& other) { return ink.Overlaps(other); })) {
            number->Destroy();
        } else {
            newer.push_back(ink);
        }
    }
}

}  // namespace ember
