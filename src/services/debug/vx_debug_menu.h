#pragma once

#include "platform/analytics/event_params.h"
#include "services/core/vx_singleton.h"

namespace ember {

/// Keeps the values that testers may want to see, and opens `VxDebugView` after five taps in the bottom-left corner.
class VxDebugMenu : public VxSingleton<VxDebugMenu> {
public:
    /// The remote values read so far.
    EventParams OnlineDic;
    /// The pairs of the SDK configuration file.
    EventParams SdkConfigDic;
    /// The pairs of the game configuration file.
    EventParams SdkDic;

    /// Reaching the component is all that it takes to start it.
    void InitDebugMenu() {}
    static EventParams GetBasicInfoDic();

private:
    void OnFrame() override;
    void OnPointerDown(Vec2 screenPoint);

    int clickCount = 0;
};

}  // namespace ember
