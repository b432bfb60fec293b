#pragma once

#include <optional>

#include "engine/graphics/text/text.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/reward_group.h"
#include "foundation/state/small_records.h"

namespace ember {

/// One cell of the reward list.
class RewardUI : public GameComponent {
public:
    Ref<Image> icon;
    Ref<Text> numText;
    std::optional<RewardData> rewardData;

    FIELDS(GameComponent, icon, numText)

    void SetData(const RewardData& reward);
    void Close();
    void GetReward();
    /// Sends a currency to the top bar as icons, each of which credits its share on arrival.
    void PlayGetEff() const;
};

}  // namespace ember
