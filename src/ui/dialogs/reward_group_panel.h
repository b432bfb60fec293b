#pragma once

#include <any>
#include <vector>

#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"
#include "foundation/records/reward_group.h"
#include "ui/dialogs/reward_ui.h"

namespace ember {

/// Shows a bundle of rewards. Until their icons have landed, the currencies wait in the saved reward pool, so that
/// a run that ends meanwhile loses nothing.
class RewardGroupPanel : public UI {
public:
    std::vector<Ref<RewardUI>> rewardUIList;
    Ref<Button> closeBtn;
    /// A group is on show whose icons have not flown yet.
    bool isCanGet = false;

    FIELDS(UI, rewardUIList, closeBtn)

    using UI::ShowUI;
    void ShowUI() override;
    void ShowUI(const std::any& data) override;
    void CloseMe() override;

private:
    void OnCreate() override;
    void Book(const RewardGroup& group);
    void Collect();
};

void ShowRewards(const RewardGroup& group);

}  // namespace ember
