/*
 * Declares a card that shows one LMData, with a selection mark and a lock cover that are switched
 * separately.
 */
#pragma once

#include <memory>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/lm_data.h"

namespace ember {

/// The card of one affinity.
class LMUI : public GameComponent {
public:
    // Null until Init. It is shared, so a changed lock is seen here at the next OnUpdateLM.
    std::shared_ptr<LMData> lmData;
    Ref<Image> icon;
    Ref<Text> nameT, levelText;
    /// Covers the card while it is locked.
    Ref<Button> maskBtn;
    Ref<Node> chooseObj;
    Ref<Toggle> toggle;

    FIELDS(GameComponent, icon, nameT, levelText, maskBtn, chooseObj, toggle)

    void Init(std::shared_ptr<LMData> element);
    // Switches only the mark; the toggle keeps its own state.
    void SetChoose(bool isActive) { chooseObj->SetActive(isActive); }
    void SetMask(bool isActive) { maskBtn->SetActive(isActive); }
    void OnUpdateLM();

private:
    void OnCreate() override;
};

}  // namespace ember
