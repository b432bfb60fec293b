#include "battle/enemies/enemy_health_bar.h"

#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "foundation/foundation.h"

namespace ember {

void EnemyHealthBar::Init(std::shared_ptr<EnemyData> data) {
    enemyData = std::move(data);
    if (!_QelLog::IsNotNull(enemyData)) return;
    bossNode->SetActive(enemyData->isBoss);
    sliderNode->SetActive(!enemyData->isBoss);
    bossNode->position.y = sliderNode->position.y = enemyData->parent->HeadHeight();
    armorText->SetText(UserDataGet::ConvertValueToString(enemyData->Armor));
    UpdateContent();
    enemyData->OnReceiveDamage.Set(this, [this] { UpdateContent(); });
}

void EnemyHealthBar::UpdateContent() {
    if (!_QelLog::IsNotNull(enemyData)) return;
    slider->SetValue(static_cast<float>(enemyData->health) / static_cast<float>(enemyData->maxHealth));
    valueText->SetText(OutOf(enemyData->health, enemyData->maxHealth));
}

void EnemyHealthBar::OnStep() {
    if (!enemyData || !enemyData->parent.IsAlive()) return Destroy();
    GetNode().SetWorldPosition(enemyData->parent->GetNode().WorldPosition());
}

}  // namespace ember
