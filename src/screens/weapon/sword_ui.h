#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/affix_data.h"
#include "foundation/records/ore_data.h"
#include "foundation/records/sword_data.h"

namespace ember {

class WeaponPanel;

/// The card of one owned sword, where it is forged and evolved.
class SwordUI : public GameComponent {
public:
    Ref<Text> indexText;
    Ref<Image> iconImage;
    Ref<Text> nameText, weaponLevelText, forgeLevelText;
    Ref<Text> attackText, durabilityText;
    Ref<Node> attackUpIcon, durabilityUpIcon;
    Ref<Text> affix_1_Text, affix_2_Text;
    Ref<Button> forgeBtn, videoBtn;
    Ref<Node> maxLevelTip, moneyNode;
    Ref<Text> moneyText;
    Ref<Image> oreImage_0, oreImage_1, oreImage_2;
    Ref<Text> oreImage_0_Text, oreImage_1_Text, oreImage_2_Text;
    Ref<Text> forgeText;
    Ref<Button> addAffixBtn;
    /// The looks of `forgeBtn` in its two jobs.
    Sprite forgeSprite, evolveSprite;
    std::shared_ptr<SwordData> swordDataOfUser;
    Ref<WeaponPanel> weaponPanel;

    FIELDS(GameComponent, indexText, iconImage, nameText, weaponLevelText, forgeLevelText, attackText, attackUpIcon,
           durabilityText, durabilityUpIcon, affix_1_Text, affix_2_Text, forgeBtn, videoBtn, maxLevelTip, moneyNode,
           moneyText, oreImage_0, oreImage_1, oreImage_2, oreImage_0_Text, oreImage_1_Text, oreImage_2_Text, forgeText,
           addAffixBtn, forgeSprite, evolveSprite)

    void SetSwordUIData(std::shared_ptr<SwordData> swordData);
    void SetIndex(int index);
    void SetIcon(Sprite icon);
    /// A sword is named by its weapon level, whatever its record says.
    void SetName(const std::string& name);
    void SetLevel(int weaponLevel, int forgeLevel);
    void SetAttack(const SwordData& sword);
    void SetDurability(const SwordData& sword);
    void SetAffix_1(const AffixData* affix);
    void SetAffix_2(const AffixData* affix);
    void SetAddAffixBtn(const SwordData& sword);
    void SetForgeBtn();

    void OnforgeBtnClick();
    /// One forge or evolution; true when it was paid for.
    bool TryForge(SwordData& swordData);
    void OnAddAffixBtnClick();

private:
    /// What the place of `forgeBtn` offers.
    enum class Offer { Nothing, Evolve, Forge, Video };

    void OnCreate() override;
    void ShowOreCosts(const std::vector<OreData>& needs);
    void ShowForgeOffer();
    /// Shows its offer as the card that it replaced, whose place of `forgeBtn` offered `before` under the finger.
    void ShowInPlaceOf(Offer before);
    bool TryEvolve(SwordData& sword);
    bool TryHammer(SwordData& sword);
    void OnVideoBtnClick();

    ButtonPlace forgePlace;
};

}  // namespace ember
