#pragma once

#include <memory>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/state/save_venture_data.h"

namespace ember {

/// The daily challenge of one element.
class VentureUI_2 : public GameComponent {
public:
    Ref<Text> name;
    Ref<Image> icon, rewardIcon;
    Ref<Text> passIndexText, rewardNumText, canUseNumberText, openDayText;
    Ref<Button> leftBtn, rightBtn;
    /// The free start, the start for a video, and what shows when neither is left.
    Ref<Button> moneyBtn, videoBtn, cantBtn;
    Ref<Node> tipObj, mask;
    std::shared_ptr<LMVentureData> ventureData;
    /// Open today.
    bool IsActive = true;
    uint64_t rewardNum = 0;

    FIELDS(GameComponent, name, icon, rewardIcon, passIndexText, rewardNumText, canUseNumberText, openDayText, leftBtn,
           rightBtn, moneyBtn, videoBtn, cantBtn, tipObj, mask)

    void Init(std::shared_ptr<LMVentureData> challenge);
    void UpdateContent();

private:
    void OnCreate() override;
    void SelectStage(int step);
    void StartFree() const;
    void StartForVideo() const;
};

}  // namespace ember
