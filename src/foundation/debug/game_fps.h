#pragma once

#include "engine/scene/component.h"

namespace ember {

class Gui;

/// Shows the frame rate in the top right corner of any scene that holds it.
class GameFps : public Component {
public:
    static constexpr float recTime = 0.5f;

    /// The real time at which the frames are next counted up.
    float FIxeFps = recTime;
    int Fps = 0;
    float deteTimes = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Paint(Gui& gui) const;
};

}  // namespace ember
