#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/enemy_data.h"
#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The level strip: the title, a boss's health and armor, and the buttons that retry or leave a boss.
class PassUIController : public GameComponent {
public:
    Ref<Node> normalUINode, bossUINode;
    Ref<Text> normalPassCountText, bossPassCountText;
    Ref<Button> reloadBossPassBtn, quitBossPassBtn;
    Ref<Slider> bossHPSlider;
    Ref<Text> bossHPValue, bossArmorText;

    FIELDS(GameComponent, normalUINode, bossUINode, normalPassCountText, bossPassCountText, reloadBossPassBtn,
           quitBossPassBtn, bossHPSlider, bossHPValue, bossArmorText)

    void OnPassStart();

private:
    using Bosses = std::vector<std::shared_ptr<EnemyData>>;

    void OnCreate() override;
    void OnPassFinish(bool /*isWin*/) { bossUINode->SetActive(false); }
    void ShowBosses(const Bosses& bosses);
    Routine FollowHealth(Bosses bosses);
};

}  // namespace ember
