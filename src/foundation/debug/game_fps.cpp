/*
 * Counts frames and turns the count into a rate at the end of each window, while Paint draws the
 * last finished result.
 */
#include "foundation/debug/game_fps.h"

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/immediate/immediate_mode.h"

namespace ember {

void GameFps::OnCreate() {
    App<ImmediateMode>().Add(*this, [this](Gui& gui) { Paint(gui); });
}

void GameFps::OnFrame() {
    deteTimes += 1;
    if (App<Clock>().RealTime() <= FIxeFps) return;
    // With 30 frames counted and a window of 0.5 seconds, this gives 30 / 0.5 = 60.
    Fps = Truncate<int>(deteTimes / recTime);
    deteTimes = 0;
    FIxeFps += recTime;
}

void GameFps::Paint(Gui& gui) const {
    gui.Label({gui.ScreenSize().x - 60, 0, 200, 200}, ToText(Fps), {.fontSize = 40, .color = Color::Black()});
}

}  // namespace ember
