#pragma once

#include <memory>

#include "engine/graphics/text/text.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/ore_data.h"

namespace ember {

/// The backpack cell of one kind of ore.
class OreOfBackpackUI : public GameComponent {
public:
    Ref<Image> icon;
    Ref<Text> countText;
    std::shared_ptr<OreData> oreData;

    FIELDS(GameComponent, icon, countText)

    /// Shows the player's ores in the cells that are the children of `parent`.
    static void FillCells(const Node& parent);
    void UpdateOre();
};

}  // namespace ember
