#pragma once

#include "engine/widgets/button.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The right column: the time bonuses, the codex and the sign-in calendar.
class RightUIController : public GameComponent {
public:
    Ref<Button> OnlineTimeBonusBtn_1, OnlineTimeBonusBtn_2, CodexBtn, signInBonusBtn;
    Ref<Node> OnlineTimeBonusTipsPoint, signInBonusTip;

    FIELDS(GameComponent, OnlineTimeBonusBtn_1, OnlineTimeBonusBtn_2, CodexBtn, signInBonusBtn,
           OnlineTimeBonusTipsPoint, signInBonusTip)

    void OnUpdateOnlineTimeBonusTipsPoint();
    void OnUpdateSignBonusTipPoint();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace ember
