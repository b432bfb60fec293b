/*
 * Registers the battle's component classes in the shared registry, which is how scene files can
 * name them. AddGameComponents calls it after the services and the foundation, and before the UI
 * and the screens.
 */
#include "battle/components.h"

#include "battle/effects/eff.h"
#include "battle/effects/field_spacer.h"
#include "battle/effects/reward_obj.h"
#include "battle/effects/rising_text.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_health_bar.h"
#include "battle/enemies/venture_panel_boss_camera_controller.h"
#include "battle/game_manager.h"
#include "battle/joystick/event_on_pointer_event.h"
#include "battle/joystick/joysticks_panel.h"
#include "battle/levels/enemies_controller.h"
#include "battle/navigation/root_motion_nav.h"
#include "battle/navigation/root_motion_nav_mesh_agent.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_feng.h"
#include "battle/skills/skill_huo.h"
#include "battle/skills/skill_lei.h"
#include "battle/skills/skill_yun_shi.h"
#include "battle/swords/player.h"
#include "battle/swords/sword.h"
#include "engine/scene/component_types.h"

namespace ember {

void AddBattleComponents(ComponentTypes& types) {
    // A new battle component needs its type in this list as well as its header above. The two do
    // not match one to one: battle/effects/eff.h alone supplies Eff, AutoDestroy and aniState.
    types.Add<JoysticksPanel, Event_OnPointerEvent, Eff, AutoDestroy, aniState, RewardObj, DamageTextObj, TipsUI, Enemy,
              EnemyHealthBar, FieldSpacer, VenturePanelBossCameraController, GameManager, EnemiesController,
              RootMotionNav, RootMotionNavMeshAgent, Skill_Base, Skill_Bing, Skill_Feng, Skill_Huo, Skill_Lei,
              Skill_YunShi, Skill_DaYunShi, Player, Sword>();
}

}  // namespace ember
