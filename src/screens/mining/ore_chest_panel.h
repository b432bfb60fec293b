#pragma once

#include <array>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"
#include "foundation/state/small_records.h"
#include "foundation/tables/kinds.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// One of the mine's three chests, which opens once a day for a video.
struct OreChest {
    int SaveVideoBonusData::*allowance;
    VxRVPositionName position;
    /// The chest appears together with this ore.
    OreEnum shownWith;
    std::array<OreEnum, 3> content;
};

inline constexpr std::array<OreChest, 3> oreChests{{
    {&SaveVideoBonusData::OreChest_Level_1_Count,
     VxRVPositionName::RV_Treasure1,
     OreEnum::SilverOre,
     {OreEnum::SilverOre, OreEnum::IronOre, OreEnum::CopperOre}},
    {&SaveVideoBonusData::OreChest_Level_2_Count,
     VxRVPositionName::RV_Treasure2,
     OreEnum::IronSpiritStone,
     {OreEnum::GoldOre, OreEnum::RefinedIronOre, OreEnum::IronSpiritStone}},
    {&SaveVideoBonusData::OreChest_Level_3_Count,
     VxRVPositionName::RV_Treasure3,
     OreEnum::MulticoloredStone,
     {OreEnum::Amethyst, OreEnum::BlackCrystal, OreEnum::KunlunStone}},
}};

/// Shows what a chest holds, and offers its video.
class OreChestPanel : public UI {
public:
    Ref<Text> titleText;
    Ref<Node> levelNode_1, levelNode_2, levelNode_3;
    Ref<Button> closeBtn, yesBtn, closeBtn_2;
    Action yesCall;
    VxRVPositionName OreHCRPos = VxRVPositionName::RV_Treasure1;

    FIELDS(UI, titleText, levelNode_1, levelNode_2, levelNode_3, closeBtn, yesBtn, closeBtn_2)

    using UI::ShowUI;
    /// `index` counts from 1. `callBack` runs after the chest has paid.
    void ShowUI(int index, Action callBack);

private:
    void OnCreate() override;
    void Offer(int index, Action callBack);
};

}  // namespace ember
