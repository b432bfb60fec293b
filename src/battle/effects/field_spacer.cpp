#include "battle/effects/field_spacer.h"

#include <algorithm>
#include <vector>

#include "battle/effects/rising_text.h"
#include "battle/enemies/enemy_health_bar.h"
#include "engine/widgets/layout.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// In canvas pixels: enough that two bars, one over the other, read as two.
constexpr float barGap = 10;

}  // namespace

Routine FieldSpacer::Space() {
    for (;;) {
        co_await EndOfFrame();
        KeepBarsApart();
        RetireCoveredNumbers();
    }
}

void FieldSpacer::KeepBarsApart() {
    std::vector<EnemyHealthBar*> bars;
    std::vector<Rect> footprints;
    for (const auto& child : GetNode().Children()) {
        EnemyHealthBar* bar = child->Get<EnemyHealthBar>();
        if (!bar || !bar->enemyData || !child->IsActive()) continue;
        bar->Lift(0);
        bar->Shorten(false);
        bars.push_back(bar);
        footprints.push_back(bar->Footprint());
    }
    // Bars that would touch as they stand give up their armor first, so that each need rise no more than a bar's
    // height over a neighbour, and stays plainly its enemy's.
    const float gap = barGap / pixelsPerUnit;
    std::vector<bool> crowded(bars.size(), false);
    for (size_t i = 0; i < bars.size(); ++i) {
        for (size_t j = i + 1; j < bars.size(); ++j) {
            if (footprints[i].Grown(gap).Overlaps(footprints[j])) crowded[i] = crowded[j] = true;
        }
    }
    for (size_t i = 0; i < bars.size(); ++i) {
        if (!crowded[i]) continue;
        bars[i]->Shorten(true);
        footprints[i] = bars[i]->Footprint();
    }
    const std::vector<float> lifts = LiftApart(footprints, gap);
    for (size_t i = 0; i < bars.size(); ++i) bars[i]->Lift(lifts[i] * pixelsPerUnit);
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
