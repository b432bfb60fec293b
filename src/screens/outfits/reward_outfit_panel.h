#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// Makes the outfits of a draw or a purchase, puts them in the backpack and shows them.
class RewardOutfitPanel : public UI {
public:
    std::vector<Ref<Node>> posList;
    Ref<Button> closeBtn;

    FIELDS(UI, posList, closeBtn)

    using UI::ShowUI;
    void ShowUI(int num) override;
    /// Bought outfits, whatever the flag says.
    void ShowUI(int num, bool isBuy) override;
    void CreatOutfit(int num, bool isBuy);

private:
    void OnCreate() override { CloseOnTap(closeBtn); }
};

}  // namespace ember
