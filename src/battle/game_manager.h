/*
 * Declares the one component that other code goes through to reach the scene's panels. The panels
 * are public references, so a caller takes one from Manager() and shows or hides it directly, as
 * the enemies controller does with passFinishPanel when a level ends. The music, the coin label,
 * the player and the parent nodes for items and tips are shared in the same way. Start, step and
 * clock work stay private, behind the overrides of the base class.
 */
#pragma once

#include "battle/enemies/venture_panel_boss_camera_controller.h"
#include "battle/swords/player.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/text/text.h"
#include "foundation/presentation/game_component.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// The root of the game scene: it starts the game, runs its only clock, and holds every panel.
class GameManager : public GameComponent {
public:
    Ref<UI> mainPageUI, gameUI, settingUI, storeUI, gameOverUI, entryBonusPanel;
    Ref<UI> iapPanel, iap_SubscribePanel, iap_OutfitPanel, iapPurchaseMaskPanel;
    Ref<UI> onlineTimeBonusPanel_1, onlineTimeBonusPanel_2, codexPanel, signInBonusPanel;
    Ref<UI> autoAttackPanel, moneyUpPanel, mpUpPanel, speedUpPanel, getPickAxePanel;
    Ref<UI> getSwordAffixPanel, getLMAffixPanel, passFinishPanel, evolveCompletePanel, oreChestPanel, weaponMessPanel;
    Ref<UI> outfitMessPanel, getOutfitPanel, salvageOutfitPanel, rewardOutfitPanel, rewardGroupPanel;
    Ref<UI> floatTipPanel, messagePanel, TeachPanel, IsVideoForgePanel, getJadePanel, getSoulsPanel;
    Ref<UI> exerclePanel, orePanel, skillPanel, venturePanel, weaponPanel;
    Ref<AudioSource> BGM;
    Ref<Node> CashNode;
    Ref<Text> CashLab;
    Ref<Player> player;
    Ref<Node> ItemCreaterParent;
    Ref<Node> TipsUIParent;
    Ref<VenturePanelBossCameraController> VentureCameraController;
    // A float, so that it can hold part of a second, while the minutes beside it are whole.
    float secondsCounter = 0;
    int minutesCounter = 0;
    Ref<Node> TopUINode;
    int cashV = 0;
    bool canUpDateCash = true;

    // VentureCameraController, the two time counters, cashV and canUpDateCash are not in this
    // list. The counters, cashV and canUpDateCash start from the initializers above.
    FIELDS(GameComponent, mainPageUI, gameUI, settingUI, storeUI, gameOverUI, entryBonusPanel, iapPanel,
           iap_SubscribePanel, iap_OutfitPanel, iapPurchaseMaskPanel, onlineTimeBonusPanel_1, onlineTimeBonusPanel_2,
           codexPanel, signInBonusPanel, autoAttackPanel, moneyUpPanel, mpUpPanel, speedUpPanel, getPickAxePanel,
           getSwordAffixPanel, getLMAffixPanel, passFinishPanel, evolveCompletePanel, oreChestPanel, weaponMessPanel,
           outfitMessPanel, getOutfitPanel, salvageOutfitPanel, rewardOutfitPanel, rewardGroupPanel, floatTipPanel,
           messagePanel, TeachPanel, IsVideoForgePanel, getJadePanel, getSoulsPanel, exerclePanel, orePanel, skillPanel,
           venturePanel, weaponPanel, BGM, CashNode, CashLab, player, ItemCreaterParent, TipsUIParent, TopUINode)

    void HideAllUI();
    void StartGame();
    void SetBGMState();
    /// Counts the coin label up to the balance.
    void CanUpDateCoin();
    /// Scatters copies of `what` around `startPos`, then gathers them at `endPos`.
    void FlyObj(Node& what, int value, Vec2 startPos, Vec2 endPos, const Action& call);
    // Only the children go. The node itself stays and can be filled again, and being static this
    // needs no manager.
    static void CleanNode(Node& node) { node.DestroyChildren(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void Tick();
    void FlyCopy(const Node& what, Vec2 startPos, Vec2 endPos);
};

/// The game scene's manager, through which every panel is opened.
GameManager& Manager();

}  // namespace ember
