#pragma once

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// The timed offer of outfits, as a shelf of the store or as a pop-up.
class IAP_Node_Outfit : public UI {
public:
    Ref<Node> node_1, node_2;
    Ref<Button> btn_1, btn_2;
    Ref<Text> timerText;
    OptionalRef<Button> canNull_CloseBtn;

    FIELDS(UI, node_1, node_2, btn_1, btn_2, timerText, canNull_CloseBtn)

    void OnUpdateTimerText();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnSecond();
};

}  // namespace ember
