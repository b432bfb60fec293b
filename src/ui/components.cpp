/*
 * Hands the interface's panels, controllers, small parts and tutorial classes to a ComponentTypes
 * in a single call. The classes are template arguments of Add, so their declarations must come in
 * through the includes, and a class that moves to another header needs its include changed too.
 * The caller passes the registry by reference, and it is filled in place.
 */
#include "ui/components.h"

#include "engine/scene/component_types.h"
#include "ui/dialogs/feedback_panel.h"
#include "ui/dialogs/float_tip_panel.h"
#include "ui/dialogs/get_award_panel.h"
#include "ui/dialogs/loading_panel.h"
#include "ui/dialogs/message_panel.h"
#include "ui/dialogs/pass_finish_panel.h"
#include "ui/dialogs/reward_group_panel.h"
#include "ui/dialogs/reward_ui.h"
#include "ui/guide/bottom_ui_controller.h"
#include "ui/hud/down_node_ui_controller.h"
#include "ui/hud/left_ui_controller.h"
#include "ui/hud/panel_btn_controller.h"
#include "ui/hud/pass_ui_controller.h"
#include "ui/hud/player_skill_of_button_ui.h"
#include "ui/hud/right_ui_controller.h"
#include "ui/hud/save_mark.h"
#include "ui/hud/top_bar_controller.h"
#include "ui/panels/pages.h"
#include "ui/parts/language_images.h"
#include "ui/parts/small_parts.h"
#include "ui/settings/setting_ui.h"
#include "ui/tutorial/course_manager.h"
#include "ui/tutorial/teach_ui.h"
#include "ui/tutorial/tip_finger_ui.h"

namespace ember {

// A new component class needs a place in this list as well as an include above; this function
// passes on nothing that is not named here.
void AddUiComponents(ComponentTypes& types) {
    types
        .Add<FeedbackPanel, FloatTipPanel, GetAwardPanel, LoadingPanel, MessagePanel, PassFinishPanel, RewardGroupPanel,
             RewardUI, BottomUIController, DownNodeUIController, LeftUIController, PanelBtnController, PassUIController,
             PlayerSkillOfButtonUI, RightUIController, SaveMark, TopBarController, GameUI, MainPageUI, StoreUI,
             GameOverUI, AutoAttackPanel, MoneyUpPanel, PowerUpPanel, SpeedUpPanel, FriendPanel, ExerclsePanel,
             I2_Sprite, LangIma, UI_anim_Bt, ContentSizeFitter, SettingUI, CourseManager, TeachUI, TipFingerUI>();
}

}  // namespace ember
