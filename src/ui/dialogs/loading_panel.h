#pragma once

#include "engine/graphics/drawing/groups.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// The cover behind which the game scene starts.
class LoadingPanel : public UI {
public:
    Ref<Slider> slider;
    Ref<CanvasGroup> AllUIGroup;

    FIELDS(UI, slider, AllUIGroup)

    void CloseMe() override;

private:
    void OnStart() override { StartRoutine(Fill()); }
    Routine Fill();
};

}  // namespace ember
