#include "battle/enemies/enemy_health_bar.h"

#include <optional>

#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "engine/scene/node_search.h"
#include "engine/widgets/image.h"
#include "foundation/foundation.h"

namespace ember {

void EnemyHealthBar::Init(std::shared_ptr<EnemyData> data) {
    enemyData = std::move(data);
    if (!_QelLog::IsNotNull(enemyData)) return;
    bossNode->SetActive(enemyData->isBoss);
    sliderNode->SetActive(!enemyData->isBoss);
    headHeight = enemyData->parent->HeadHeight();
    Move({0, 0});
    armorText->SetText(UserDataGet::ConvertValueToString(enemyData->Armor));
    UpdateContent();
    enemyData->OnReceiveDamage.Set(this, [this] { UpdateContent(); });
}

void EnemyHealthBar::UpdateContent() {
    if (!_QelLog::IsNotNull(enemyData)) return;
    slider->SetValue(static_cast<float>(enemyData->health) / static_cast<float>(enemyData->maxHealth));
    valueText->SetText(OutOf(enemyData->health, enemyData->maxHealth));
}

Rect EnemyHealthBar::Footprint() const {
    std::optional<Rect> area;
    const auto add = [&](const Rect& rect) { area = area ? area->Union(rect) : rect; };
    ForEachNode(enemyData && enemyData->isBoss ? *bossNode : *sliderNode, [&](const Node& node) {
        if (!node.IsActive()) return;
        if (const Text* text = node.Get<Text>(); text && !text->GetText().empty()) add(text->OutlinedWorldRect());
        if (node.Get<Image>()) add(node.WorldRect());
    });
    return area.value_or(Rect{GetNode().WorldPosition(), GetNode().WorldPosition()});
}

void EnemyHealthBar::Move(Vec2 pixels) {
    bossNode->position = sliderNode->position = Vec2{0, headHeight} + pixels;
}

void EnemyHealthBar::Shorten(bool isShort) {
    armorLine->SetActive(!isShort);
}

void EnemyHealthBar::OnStep() {
    if (!enemyData || !enemyData->parent.IsAlive()) return Destroy();
    GetNode().SetWorldPosition(enemyData->parent->GetNode().WorldPosition());
}

}  // namespace ember
