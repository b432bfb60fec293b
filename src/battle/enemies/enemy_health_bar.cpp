#include "battle/enemies/enemy_health_bar.h"

#include <algorithm>
#include <optional>

#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "engine/scene/node_search.h"
#include "engine/widgets/image.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// In canvas pixels: a label that stands nearer its enemy's figure than this is plainly its own and needs no leader.
constexpr float leaderReach = 24;
/// In canvas pixels: how far into the figure's box a leader reaches, so that it ends on the figure, not by it.
constexpr float leaderInset = 14;

Vec2 Clamped(Vec2 point, const Rect& rect) {
    return {std::clamp(point.x, rect.min.x, rect.max.x), std::clamp(point.y, rect.min.y, rect.max.y)};
}

}  // namespace

std::optional<Segment> LeaderFrom(const Rect& label, const Rect& body) {
    const Vec2 off = Clamped(label.Center(), body) - Clamped(Clamped(label.Center(), body), label);
    if (Length(off) * pixelsPerUnit <= leaderReach) return std::nullopt;
    // It ends on the figure's middle line, where even a thin figure such as a pole stands, at its feet, its head or
    // the height of a label beside it; and leaves from the label's nearest edge.
    const float inset = std::min(leaderInset / pixelsPerUnit, body.Size().y / 2);
    const Vec2 end{body.Center().x, std::clamp(label.Center().y, body.min.y + inset, body.max.y - inset)};
    return Segment{Clamped(end, label), end};
}

void EnemyHealthBar::Init(std::shared_ptr<EnemyData> data) {
    enemyData = std::move(data);
    if (!_QelLog::IsNotNull(enemyData)) return;
    bossNode->SetActive(enemyData->isBoss);
    sliderNode->SetActive(!enemyData->isBoss);
    headHeight = enemyData->parent->HeadHeight();
    bossNode->position = sliderNode->position = Vec2{0, headHeight};
    armorText->SetText(UserDataGet::ConvertValueToString(enemyData->Armor));
    UpdateContent();
    enemyData->OnReceiveDamage.Set(this, [this] { UpdateContent(); });
}

void EnemyHealthBar::UpdateContent() {
    if (!_QelLog::IsNotNull(enemyData)) return;
    slider->SetValue(static_cast<float>(enemyData->health) / static_cast<float>(enemyData->maxHealth));
    valueText->SetText(OutOf(enemyData->health, enemyData->maxHealth));
    ownFootprint.reset();
}

Rect EnemyHealthBar::Footprint() const {
    Node& shown = enemyData && enemyData->isBoss ? *bossNode : *sliderNode;
    const Vec2 origin = shown.WorldPosition();
    if (ownFootprint) return ownFootprint->Moved(origin);
    std::optional<Rect> area;
    const auto add = [&](const Rect& rect) { area = area ? area->Union(rect) : rect; };
    ForEachNode(shown, [&](const Node& node) {
        if (!node.IsActive()) return;
        if (const Text* text = node.Get<Text>(); text && !text->GetText().empty()) add(text->OutlinedWorldRect());
        if (node.Get<Image>()) add(node.WorldRect());
    });
    ownFootprint = area.value_or(Rect{origin, origin}).Moved(-origin);
    return ownFootprint->Moved(origin);
}

void EnemyHealthBar::Move(Vec2 pixels, std::optional<Rect> footprint) {
    standing = pixels;
    bossNode->position = sliderNode->position = Vec2{0, headHeight} + pixels;
    Lead(footprint ? *footprint : Footprint());
}

void EnemyHealthBar::Lead(const Rect& label) {
    leader->to = leader->from = {0, 0};
    if (!enemyData || !enemyData->parent.IsAlive()) return;
    const std::optional<Segment> line = LeaderFrom(label, enemyData->parent->Body());
    if (!line) return;
    const Vec2 origin = GetNode().WorldPosition();
    leader->from = (line->from - origin) * pixelsPerUnit;
    leader->to = (line->to - origin) * pixelsPerUnit;
}

void EnemyHealthBar::OnStep() {
    if (!enemyData || !enemyData->parent.IsAlive()) return Destroy();
    GetNode().SetWorldPosition(enemyData->parent->GetNode().WorldPosition());
}

}  // namespace ember
