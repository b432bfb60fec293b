#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// The seven-day calendar: one claim a day, and the same again for a video.
class SignInBonusPanel : public UI {
public:
    Ref<Button> closeBtn, yesBtn, videoBtn;
    std::vector<Ref<Node>> blackMaskList;
    Ref<Node> effObj;

    FIELDS(UI, closeBtn, yesBtn, videoBtn, blackMaskList, effObj)

    using UI::ShowUI;
    void ShowUI() override;
    /// Only refreshes.
    void ShowUI(bool) override { UpdateContent(); }
    void UpdateContent() override;

private:
    void OnCreate() override;
    void OnStep() override;
    void Claim();
    void ClaimAgain();
};

}  // namespace ember
