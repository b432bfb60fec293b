/*
 * Adds the component classes of the screens to a type registry that the caller passes in. The work
 * is a single variadic template call, so the list is fixed at compile time, and the includes above
 * supply the class definitions that it names. The function keeps no state of its own; its whole
 * effect is on the registry.
 */
#include "screens/components.h"

#include "engine/scene/component_types.h"
#include "screens/bonus/entry_bonus_panel.h"
#include "screens/bonus/online_time_bonus_panel_1.h"
#include "screens/bonus/online_time_bonus_panel_2.h"
#include "screens/bonus/sign_in_bonus_panel.h"
#include "screens/elements/get_lm_affix_panel.h"
#include "screens/elements/get_sword_affix_panel.h"
#include "screens/elements/lm_ui.h"
#include "screens/mining/ore_chest_panel.h"
#include "screens/mining/ore_of_backpack_ui.h"
#include "screens/mining/ore_of_map_ui.h"
#include "screens/mining/ore_panel.h"
#include "screens/outfits/get_outfit_panel.h"
#include "screens/outfits/outfit_mess_panel.h"
#include "screens/outfits/outfit_ui.h"
#include "screens/outfits/reward_outfit_panel.h"
#include "screens/outfits/salvage_outfit_panel.h"
#include "screens/store/iap_node_outfit.h"
#include "screens/store/iap_node_subscribe.h"
#include "screens/store/iap_panel.h"
#include "screens/store/pack_nodes.h"
#include "screens/training/exercise_panel.h"
#include "screens/training/skill_panel.h"
#include "screens/venture/venture_panel.h"
#include "screens/venture/venture_ui_1.h"
#include "screens/venture/venture_ui_2.h"
#include "screens/weapon/codex_panel.h"
#include "screens/weapon/evolve_complete_panel.h"
#include "screens/weapon/sword_add_ui.h"
#include "screens/weapon/sword_ui.h"
#include "screens/weapon/weapon_panel.h"

namespace ember {

void AddScreenComponents(ComponentTypes& types) {
    // RerollPanel, the base of GetLMAffixPanel and GetSwordAffixPanel, is absent: it has pure
    // virtual functions and cannot be instantiated. Row classes need an entry of their own beside
    // their panel, as OnlineTimeBonusUI has next to OnlineTimeBonusPanel_1, which creates it from
    // a template.
    types.Add<EntryBonusPanel, OnlineTimeBonusUI, OnlineTimeBonusPanel_1, OnlineTimeBonusPanel_2, SignInBonusPanel,
              GetLMAffixPanel, GetSwordAffixPanel, LMUI, OreChestPanel, OreOfBackpackUI, OreOfMapUI, OrePanel,
              GetOutfitPanel, OutfitMessPanel, OutfitUI, RewardOutfitPanel, SalvageOutfitPanel, IAP_Node_Outfit,
              IAP_Node_Subscribe, IAP_Panel, IAP_PurchaseMask, IAP_AD_Sprite_Check, IAP_Node_Jade, IAP_Node_Souls,
              IAP_Node_Key, IAP_Node_Money, IAP_Node_Start, PriceLabel, ExerciseUI, ExercisePanel, PlayerSkillOfPanelUI,
              SkillPanel, VenturePanel, VentureUI_1, VentureUI_2, SwordOfCodexUI, CodexPanel, WeaponMessPanel,
              EvolveCompletePanel, SwordAddUI, SwordUI, WeaponPanel>();
}

}  // namespace ember
