#pragma once

#include "engine/widgets/button.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The buttons of the five features. A lock button lies over each that is not open yet.
class PanelBtnController : public GameComponent {
public:
    Ref<Button> weaponBtn, oreBtn, ventureBtn, exerciseBtn, skillBtn;
    Ref<Button> LockBtn_Venture, LockBtn_Exercise, LockBtn_Skill;

    FIELDS(GameComponent, weaponBtn, oreBtn, ventureBtn, exerciseBtn, skillBtn, LockBtn_Venture, LockBtn_Exercise,
           LockBtn_Skill)

private:
    void OnCreate() override;
    void OnStart() override { UpdateLocks(); }
    void UpdateLocks();
};

}  // namespace ember
