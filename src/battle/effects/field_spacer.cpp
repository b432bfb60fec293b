#include "battle/effects/field_spacer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "battle/effects/rising_text.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_health_bar.h"
#include "battle/game_manager.h"
#include "engine/core/clock.h"
#include "engine/graphics/view/view.h"
#include "engine/scene/node_search.h"
#include "foundation/foundation.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// One label to place, in the world.
struct LabelPlacing {
    EnemyHealthBar* bar;
    const Enemy* enemy;
    /// What it shows, standing unmoved over its enemy's head.
    Rect home;
    Rect body;
    /// The place that it likes best.
    Vec2 best;
    /// Where it stands: kept from the last frame, or its best place for a new label.
    Vec2 move;
    /// Whether it looks for a place nearer its enemy in this frame, if it stands off.
    bool looksNearer;

    Rect Shown() const { return home.Moved(move); }
};

namespace {

/// In canvas pixels: enough that two labels, one over the other, read as two.
constexpr float labelGap = 10;
/// In canvas pixels: a label moves only into a place clear by this much more than the gap, but keeps its place while
/// it is clear by the gap alone; so two labels that meet do not take turns at one place, nor shiver at its edge.
constexpr float settleMargin = 8;
/// In canvas pixels a frame: how fast a label drifts back towards its enemy's feet, and how fast it slides to a place
/// that it must take; an eye follows both.
constexpr float driftPerFrame = 3;
constexpr float slidePerFrame = 16;
/// In canvas pixels: how far a label may move from its enemy's figure and still be plainly its own. One that stands a
/// little further, as its enemy's steps shake the distance, keeps its place.
constexpr float reach = 130;
constexpr float farthestKept = 150;
/// In canvas pixels: a place over another enemy's figure, where a label seems to be that one's, counts as this much
/// further off.
constexpr float figureCost = 80;
/// In canvas pixels: likewise a place whose leader would cross another's, which leaves the eye unsure which is whose.
constexpr float crossingCost = 120;
/// In canvas pixels: how far from the screen's edges a label keeps.
constexpr float edgeMargin = 6;
/// In frames: how long the places of the battle's controls are trusted, in case one is moved.
constexpr int64_t remeasureFrames = 30;
/// In frames: how often a label that stands off its enemy, and is not on its way back, looks for room nearer it.
/// Looking costs a crowd's battle dearly, where there is seldom any; yet room that opens between walking enemies may
/// close again within a few frames.
constexpr int64_t lookEveryFrames = 3;
/// How many times over a label pushed out of one thing's way is pushed out of the next's.
constexpr int mostPushes = 2;
/// How many steps of its own height a label may move over its enemy's head, or under its feet, to stand clear.
constexpr int mostSteps = 6;
/// In the world: half a pixel more than a step, so that a rounding does not make a label touch the one a step off.
constexpr float hair = 0.5f / pixelsPerUnit;

/// The rows where a label may stand, as heights over its place over its enemy's head, in the world: just under the
/// enemy's feet and just over the damage numbers that rise from its body, and a label's height and a gap apart.
struct Rows {
    float under;
    float over;
    float step;
};

Rows RowsFor(const Rect& label, const Enemy& enemy, float gap) {
    return {.under = enemy.Body().min.y - gap - hair - label.max.y,
            .over = std::max(0.0f, enemy.NumbersTop() + gap + hair - label.min.y),
            .step = label.Size().y + gap + hair};
}

/// Just under its enemy's feet, where it is plainly that one's and covers no number; over the numbers where the floor
/// leaves no room under the feet.
Vec2 BestPlace(const Rect& label, const Enemy& enemy, float gap, float floor) {
    const Rows rows = RowsFor(label, enemy, gap);
    return {0, label.min.y + rows.under >= floor ? rows.under : rows.over};
}

/// Where a label may stand, as moves from its place over its enemy's head, in the world: first just under the enemy's
/// feet, or half or a whole label aside; then over the damage numbers that rise from its body, likewise; and then all
/// of them a step further off. None goes below the floor, so the nearest enemies' labels stand over them.
std::vector<Vec2> PlacesFor(const Rect& label, const Enemy& enemy, float gap, float floor) {
    const Rows rows = RowsFor(label, enemy, gap);
    const float aside = label.Size().x / 2;
    const std::array sideways{0.0f, -aside, aside, -2 * aside, 2 * aside};
    std::vector<Vec2> places;
    for (int k = 0; k <= mostSteps; ++k) {
        const float under = rows.under - static_cast<float>(k) * rows.step;
        for (const float x : sideways) {
            if (label.min.y + under >= floor) places.emplace_back(x, under);
        }
        for (const float x : sideways) places.emplace_back(x, rows.over + static_cast<float>(k) * rows.step);
    }
    return places;
}

/// How far apart two rectangles stand, along the axis on which they are furthest apart.
float Apart(const Rect& a, const Rect& b) {
    const float across = std::max({a.min.x - b.max.x, b.min.x - a.max.x, 0.0f});
    return std::max({across, a.min.y - b.max.y, b.min.y - a.max.y});
}

/// From `from` towards `to`, by at most so many canvas pixels.
Vec2 Toward(Vec2 from, Vec2 to, float pixels) {
    const Vec2 way = to - from;
    const float length = Length(way);
    return length * pixelsPerUnit <= pixels ? to : from + way * (pixels / pixelsPerUnit / length);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// Where a label is to stand, and whether it may slide there.
struct Place {
    Vec2 move;
    bool slides = true;
    /// Whether it is on its way to a place nearer its enemy.
    bool comesNearer = false;
};

/// The room that the labels share, and what is in their way.
class Field {
public:
    Field(Rect room, std::vector<Rect> fixed, std::vector<Rect> figures, size_t labelCount)
        : room(room), fixed(std::move(fixed)), figures(std::move(figures)), taken(labelCount) {}

    /// Whether the label would stand there within its room and reach, clear of all but itself by `clearance`.
    bool Fits(const LabelPlacing& label, size_t self, Vec2 move, float clearance, float within = reach) const {
        const Rect rect = label.home.Moved(move);
        if (!Encloses(room, rect) || Apart(rect, label.body) > within / pixelsPerUnit) return false;
        const Rect around = rect.Grown(clearance);
        for (size_t i = 0; i < taken.size(); ++i) {
            if (i != self && taken[i] && around.Overlaps(*taken[i])) return false;
        }
        return std::ranges::none_of(fixed, [&](const Rect& other) { return around.Overlaps(other); });
    }
    void Take(size_t self, const Rect& rect) { taken[self] = rect; }
    /// Whether the label's leader, standing there, would cross that of one of the first `before` labels.
    bool CrossesALeader(const LabelPlacing& label, size_t self, Vec2 move, size_t before) const {
        const std::optional<Segment> own = LeaderFrom(label.home.Moved(move), label.body);
        if (!own) return false;
        for (size_t i = 0; i < before; ++i) {
            if (i == self || !taken[i]) continue;
            const std::optional<Segment> other = LeaderFrom(*taken[i], figures[i]);
            if (other && own->Crosses(*other)) return true;
        }
        return false;
    }
    /// Whether the label stands on another already, as when it has just come.
    bool RunsIntoAnother(size_t self) const {
        for (size_t i = 0; i < taken.size(); ++i) {
            if (i != self && taken[i] && taken[self] && taken[self]->Overlaps(*taken[i])) return true;
        }
        return false;
    }
    void Leave(size_t self) { taken[self].reset(); }

    /// The clear place nearest to where the label stands, counting a place over another's figure as further, that it
    /// can slide to keeping clear of the other labels and the controls; else one that it can slide to without passing
    /// over them; else the nearest clear place, to which it must go at once; else where it stands.
    Place NearestPlace(const LabelPlacing& label, size_t self) const {
        const float clearance = (labelGap + settleMargin) / pixelsPerUnit;
        std::vector<Vec2> candidates = Pushes(label, self, {label.move}, clearance);
        const std::vector<Vec2> places = PlacesFor(label.home, *label.enemy, labelGap / pixelsPerUnit, room.min.y);
        candidates.insert(candidates.end(), places.begin(), places.end());
        std::vector<std::pair<float, size_t>> byCost;
        for (size_t i = 0; i < candidates.size(); ++i) byCost.emplace_back(Cost(label, self, candidates[i]), i);
        std::ranges::sort(byCost);
        // Where the crowd leaves no room in easy reach, a label may stand as far as it may stay.
        for (const float within : {reach, farthestKept}) {
            std::optional<Place> closer, nearest;
            for (const auto& [cost, i] : byCost) {
                if (!Fits(label, self, candidates[i], clearance, within)) continue;
                if (CanSlide(label, self, candidates[i], clearance)) return {candidates[i], true};
                if (!closer && CanSlide(label, self, candidates[i], 0)) closer = Place{candidates[i], true};
                if (!nearest) nearest = Place{candidates[i], false};
            }
            if (closer || nearest) return closer ? *closer : *nearest;
        }
        return {label.move, true};
    }

    /// For a label that stands off its enemy, where to slide next on its way to the place by its enemy, of those it
    /// may take, that stands nearest its figure and clear with room to spare, if that is nearer by more than the
    /// margin: so a label never comes back for this to where it stood, nor passes over another on its way.
    std::optional<Vec2> NearerPlace(const LabelPlacing& label, size_t self) const {
        const float clearance = (labelGap + settleMargin) / pixelsPerUnit;
        // One near enough to need no leader is plainly its enemy's already.
        if (!LeaderFrom(label.Shown(), label.body)) return std::nullopt;
        const float nearer = Apart(label.Shown(), label.body) - settleMargin / pixelsPerUnit;
        std::vector<std::pair<float, Vec2>> byApart;
        for (const Vec2 move : PlacesByItsEnemy(label, self, clearance)) {
            const float apart = Apart(label.home.Moved(move), label.body);
            if (apart < nearer) byApart.emplace_back(apart, move);
        }
        std::ranges::stable_sort(byApart, {}, &std::pair<float, Vec2>::first);
        std::optional<std::vector<Rect>> inTheWay;
        for (const auto& [apart, move] : byApart) {
            if (!Fits(label, self, move, clearance) || OverAnotherFigure(label, move)) continue;
            if (CrossesALeader(label, self, move, taken.size())) continue;
            if (!inTheWay) inTheWay = InTheWay(label, self);
            if (const std::optional<Vec2> way = WayTo(label, *inTheWay, move)) return way;
        }
        return std::nullopt;
    }

    /// A little nearer the label's best place from `from`, if that is clear.
    Vec2 Drift(const LabelPlacing& label, size_t self, Vec2 from) const {
        const Vec2 move = Toward(from, label.best, driftPerFrame);
        return Fits(label, self, move, (labelGap + settleMargin) / pixelsPerUnit) ? move : from;
    }

private:
    /// Its rows under its enemy's feet and over the numbers, and the places just out of the way of what stands on its
    /// best one.
    std::vector<Vec2> PlacesByItsEnemy(const LabelPlacing& label, size_t self, float clearance) const {
        std::vector<Vec2> places = Pushes(label, self, {label.best}, clearance, 1);
        std::ranges::copy(PlacesFor(label.home, *label.enemy, labelGap / pixelsPerUnit, room.min.y),
                          std::back_inserter(places));
        return places;
    }

    /// Whether the label stays clear by `clearance` of what it must not stand on, on its way from where it stands to
    /// `to`, but for what it stands on already and is leaving.
    bool CanSlide(const LabelPlacing& label, size_t self, Vec2 to, float clearance) const {
        return Slides(label, InTheWay(label, self), label.move, to, clearance);
    }

    /// What the label must not pass over on its way from where it stands: all that it does not stand on already.
    std::vector<Rect> InTheWay(const LabelPlacing& label, size_t self) const {
        const Rect start = label.Shown();
        std::vector<Rect> inTheWay;
        const auto keep = [&](const Rect& other) {
            if (!start.Overlaps(other)) inTheWay.push_back(other);
        };
        std::ranges::for_each(fixed, keep);
        for (size_t i = 0; i < taken.size(); ++i) {
            if (i != self && taken[i]) keep(*taken[i]);
        }
        return inTheWay;
    }

    /// Where the label is to slide first, on its way to `to` without passing over another: straight there, or along
    /// and then up or down, or the other way round, around what stands between.
    static std::optional<Vec2> WayTo(const LabelPlacing& label, const std::vector<Rect>& inTheWay, Vec2 to) {
        const Vec2 from = label.move;
        if (Slides(label, inTheWay, from, to, 0)) return to;
        for (const Vec2 corner : {Vec2{to.x, from.y}, Vec2{from.x, to.y}}) {
            if (Slides(label, inTheWay, from, corner, 0) && Slides(label, inTheWay, corner, to, 0)) return corner;
        }
        return std::nullopt;
    }

    static bool Slides(const LabelPlacing& label, const std::vector<Rect>& inTheWay, Vec2 from, Vec2 to,
                       float clearance) {
        const int frames = Truncate<int>(Length(to - from) * pixelsPerUnit / slidePerFrame);
        for (int frame = 1; frame <= frames; ++frame) {
            const Rect rect = label.home.Moved(Toward(from, to, static_cast<float>(frame) * slidePerFrame));
            if (std::ranges::any_of(inTheWay,
                                    [&](const Rect& other) { return rect.Grown(clearance).Overlaps(other); })) {
                return false;
            }
        }
        return true;
    }

    /// Whether the label would stand over another enemy's figure, where it seems to be that one's.
    bool OverAnotherFigure(const LabelPlacing& label, Vec2 move) const {
        const Rect rect = label.home.Moved(move);
        return std::ranges::any_of(figures,
                                   [&](const Rect& figure) { return figure != label.body && rect.Overlaps(figure); });
    }

    float Cost(const LabelPlacing& label, size_t self, Vec2 move) const {
        const float onOther = OverAnotherFigure(label, move) ? figureCost : 0;
        const float crossing = CrossesALeader(label, self, move, taken.size()) ? crossingCost : 0;
        return Length(move - label.move) + (onOther + crossing) / pixelsPerUnit;
    }

    /// The moves that take the label, from each of `moves`, just out of the way of what it runs into, or back into
    /// its room; and on from those, a few times over.
    std::vector<Vec2> Pushes(const LabelPlacing& label, size_t self, std::vector<Vec2> moves, float clearance,
                             int rounds = mostPushes) const {
        std::vector<Vec2> all = moves;
        for (int round = 0; round < rounds; ++round) {
            std::vector<Vec2> next;
            for (const Vec2 move : moves) PushesFrom(label.home.Moved(move), move, self, clearance + hair, next);
            all.insert(all.end(), next.begin(), next.end());
            moves = std::move(next);
        }
        return all;
    }

    void PushesFrom(const Rect& rect, Vec2 move, size_t self, float clearance, std::vector<Vec2>& out) const {
        const auto away = [&](const Rect& other) {
            if (!rect.Grown(clearance).Overlaps(other)) return;
            out.push_back(move + Vec2{other.min.x - clearance - rect.max.x, 0});
            out.push_back(move + Vec2{other.max.x + clearance - rect.min.x, 0});
            out.push_back(move + Vec2{0, other.min.y - clearance - rect.max.y});
            out.push_back(move + Vec2{0, other.max.y + clearance - rect.min.y});
        };
        std::ranges::for_each(fixed, away);
        for (size_t i = 0; i < taken.size(); ++i) {
            if (i != self && taken[i]) away(*taken[i]);
        }
        const Vec2 inside{std::clamp(0.0f, room.min.x - rect.min.x, room.max.x - rect.max.x),
                          std::clamp(0.0f, room.min.y - rect.min.y, room.max.y - rect.max.y)};
        if (inside != Vec2{0, 0}) out.push_back(move + inside);
    }

    Rect room;
    std::vector<Rect> fixed;
    std::vector<Rect> figures;
    std::vector<std::optional<Rect>> taken;
};

/// Those that stand clear of all but each other keep their places, unless two of them meet or their leaders cross;
/// the rest must move.
std::vector<size_t> LabelsThatMove(const Field& field, const std::vector<LabelPlacing>& labels) {
    std::vector<size_t> moving;
    for (size_t i = 0; i < labels.size(); ++i) {
        // Of two whose leaders cross, the one further up the field looks for a place where they do not.
        if (!field.Fits(labels[i], i, labels[i].move, labelGap / pixelsPerUnit, farthestKept) ||
            field.CrossesALeader(labels[i], i, labels[i].move, i)) {
            moving.push_back(i);
        }
    }
    return moving;
}

/// Where each label is to stand: those that must move choose new places, in turn; then each chooses a place a little
/// nearer its best, where the others leave it room.
std::vector<Place> ChooseGoals(Field& field, const std::vector<LabelPlacing>& labels) {
    for (size_t i = 0; i < labels.size(); ++i) field.Take(i, labels[i].Shown());
    const std::vector<size_t> moving = LabelsThatMove(field, labels);
    std::vector<Place> goals;
    for (const LabelPlacing& label : labels) goals.push_back({label.move});
    std::vector<bool> onAnother(labels.size());
    for (const size_t i : moving) onAnother[i] = field.RunsIntoAnother(i);
    for (const size_t i : moving) field.Leave(i);
    for (const size_t i : moving) {
        goals[i] = field.NearestPlace(labels[i], i);
        goals[i].slides = goals[i].slides && !onAnother[i];
        field.Take(i, labels[i].home.Moved(goals[i].move));
    }
    // Those that stood off their enemies come nearer them where room has opened, while no other is on the move,
    // whose way they might cross; each takes the step it makes in this frame, so that none drifts into its way.
    for (size_t i = 0; i < labels.size() && moving.empty(); ++i) {
        const std::optional<Vec2> nearer = labels[i].looksNearer ? field.NearerPlace(labels[i], i) : std::nullopt;
        if (!nearer) continue;
        goals[i] = {.move = Toward(labels[i].move, *nearer, slidePerFrame), .comesNearer = true};
        field.Take(i, labels[i].home.Moved(goals[i].move));
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        goals[i].move = field.Drift(labels[i], i, goals[i].move);
        field.Take(i, labels[i].home.Moved(goals[i].move));
    }
    return goals;
}

}  // namespace

Routine FieldSpacer::Space() {
    for (;;) {
        co_await EndOfFrame();
        PlaceLabels();
        RetireCoveredNumbers();
    }
}

std::vector<LabelPlacing> FieldSpacer::LabelsToPlace(std::vector<Rect>& fixed) const {
    const float gap = labelGap / pixelsPerUnit;
    std::vector<LabelPlacing> labels;
    for (const auto& child : GetNode().Children()) {
        EnemyHealthBar* bar = child->Get<EnemyHealthBar>();
        if (!bar || !bar->enemyData || !bar->enemyData->parent.IsAlive() || !child->IsActive()) continue;
        const Enemy& enemy = *bar->enemyData->parent;
        if (bar->enemyData->isBoss) {
            fixed.push_back(bar->Footprint());
            fixed.push_back(enemy.Body());
            continue;
        }
        const Vec2 standing = bar->Standing().value_or(Vec2{0, 0}) / pixelsPerUnit;
        const Rect home = bar->Footprint().Moved(-standing);
        const Vec2 best = BestPlace(home, enemy, gap, floor);
        labels.push_back({bar, &enemy, home, enemy.Body(), best, bar->Standing() ? standing : best,
                          std::ranges::find(comingNearer, bar) != comingNearer.end()});
    }
    // The nearest enemies, whose labels cannot go under them, choose first.
    std::ranges::stable_sort(labels, {}, [](const LabelPlacing& label) { return label.body.min.y; });
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i].looksNearer =
            labels[i].looksNearer || (Time::Frame() + static_cast<int64_t>(i)) % lookEveryFrames == 0;
    }
    return labels;
}

const std::vector<Rect>& FieldSpacer::Controls() {
    if (controls.empty() && Manager().gameUI) {
        ForEachNode(Manager().gameUI->GetNode(), [&](Node& node) {
            if (Control* control = node.Get<Control>()) controls.emplace_back(control);
        });
    }
    // The interface stands still but where a control comes or goes or the window changes; measuring each control
    // anew in every frame would cost the battle more than all its labels.
    std::vector<bool> shown;
    for (const Ref<Control>& control : controls) shown.push_back(control && control->IsActive());
    const Vec2 viewSize = App<View>().PixelSize();
    if (shown == shownControls && viewSize == measuredViewSize && Time::Frame() < measuredFrame + remeasureFrames) {
        return controlRects;
    }
    shownControls = std::move(shown);
    measuredViewSize = viewSize;
    measuredFrame = Time::Frame();
    controlRects.clear();
    for (size_t i = 0; i < controls.size(); ++i) {
        if (shownControls[i]) controlRects.push_back(controls[i]->GetNode().WorldRect());
    }
    return controlRects;
}

void FieldSpacer::PlaceLabels() {
    // A boss's label and figure stay where they are, and the others make room for them and for the controls.
    std::vector<Rect> fixed = Controls();
    std::vector<LabelPlacing> labels = LabelsToPlace(fixed);
    std::vector<Rect> figures;
    for (const LabelPlacing& label : labels) figures.push_back(label.body);
    Rect room = App<View>().WorldRect().Grown(-edgeMargin / pixelsPerUnit);
    room.min.y = std::max(room.min.y, floor);
    Field field(room, std::move(fixed), std::move(figures), labels.size());
    const std::vector<Place> goals = ChooseGoals(field, labels);
    comingNearer.clear();
    for (size_t i = 0; i < labels.size(); ++i) {
        if (goals[i].comesNearer) comingNearer.push_back(labels[i].bar);
    }
    // A label that must go further slides there over a few frames, unless it would pass over others on its way, or
    // stands on another already, which no one can read.
    for (size_t i = 0; i < labels.size(); ++i) {
        const Vec2 move = goals[i].slides ? Toward(labels[i].move, goals[i].move, slidePerFrame) : goals[i].move;
        labels[i].bar->Move(move * pixelsPerUnit, labels[i].home.Moved(move));
    }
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
