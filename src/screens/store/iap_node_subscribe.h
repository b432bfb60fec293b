#pragma once

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// The subscription, as a shelf of the store or as the pop-up where a subscriber claims each day's gift.
class IAP_Node_Subscribe : public UI {
public:
    Ref<Text> mess_2_Text, mess_3_Text, mess_4_Text, mess_5_Text, dayMess, BtnMess;
    Ref<Button> GoBuyBtn;
    OptionalRef<Button> canNull_CloseBtn, canNull_GetBonusBtn;

    FIELDS(UI, mess_2_Text, mess_3_Text, mess_4_Text, mess_5_Text, dayMess, BtnMess, GoBuyBtn, canNull_CloseBtn,
           canNull_GetBonusBtn)

    void UpdateBtn();
    void Buy();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Claim();
};

}  // namespace ember
