#pragma once

#include "engine/graphics/drawing/groups.h"

namespace ember {

/// The parts of the interface that the debug options can hide. Each group hides its part while it is enabled.
class DebugManager : public Component {
public:
    Ref<CanvasGroup> SettingCanvas, MoneyCanvas, JadeCanvas, SoulsCanvas, PassCountCanvas, LeftCanvas, RightCanvas;
    Ref<CanvasGroup> DownCanvas, WinOrLoseCanvas, DuSliderCanvas, MpSliderCanvas, SkillCanvas, BottomCanvas;

    FIELDS(Component, SettingCanvas, MoneyCanvas, JadeCanvas, SoulsCanvas, PassCountCanvas, LeftCanvas, RightCanvas,
           DownCanvas, WinOrLoseCanvas, DuSliderCanvas, MpSliderCanvas, SkillCanvas, BottomCanvas)

private:
    void OnCreate() override;
};

}  // namespace ember
