#pragma once

#include <array>
#include <string>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"
#include "foundation/state/small_records.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// The chest from which outfits are drawn, for keys or for a video.
class GetOutfitPanel : public UI {
public:
    Ref<Button> closeBtn, creat_5_Btn, creat_1_Btn, video_5_Btn, video_1_Btn;
    Ref<Text> messText, keyNumText, video_1_Text, video_5_Text;
    Color red = Color::FromBytes(174, 64, 47);
    Color purple = Color::FromBytes(148, 89, 176);
    Color orenge = Color::FromBytes(210, 142, 15);

    FIELDS(UI, closeBtn, creat_5_Btn, creat_1_Btn, video_5_Btn, video_1_Btn, messText, keyNumText, video_1_Text,
           video_5_Text, red, purple, orenge)

    using UI::ShowUI;
    void ShowUI() override;
    void UpdateContent() override;
    void UpdateBtn(uint64_t keyNum);
    void CreatOutfit(int num);

private:
    /// One of the two sizes of draw, with its two ways to pay.
    struct Draw {
        int count;
        Ref<Button> keyBtn;
        Ref<Button> videoBtn;
        Ref<Text> videoText;
        VxRVPositionName position;
        int SaveVideoBonusData::*allowance;
    };

    void OnCreate() override;
    std::array<Draw, 2> Draws() const;
    void DrawForKeys(const Draw& draw);
    void DrawForVideo(const Draw& draw);
    std::string PityText() const;
};

}  // namespace ember
