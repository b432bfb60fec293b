#pragma once

#include <map>
#include <string>

#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// A gift for starting the game from a host app's sidebar.
class EntryBonusPanel : public UI {
public:
    using LaunchParameters = std::map<std::string, std::string>;

    Ref<Button> closeBtn, goToEntryBtn, getBonusBtn;

    FIELDS(UI, closeBtn, goToEntryBtn, getBonusBtn)

    using UI::ShowUI;
    void ShowUI() override;
    static void OnShowOneParam(const LaunchParameters& parameters);

private:
    void OnCreate() override;
    void Claim();
};

}  // namespace ember
