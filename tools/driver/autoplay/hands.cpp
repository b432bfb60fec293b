/*
 * Plays the scripted player's moves as taps through the driver, each followed by a pause of game
 * time. Tap repeats TapNow until the control comes within reach or patience runs out. Open and
 * WatchVideo build on Tap, then check that the panel or the video has really appeared. ClearTheWay
 * removes one obstacle a call, a video before any panel.
 */
#include "driver/autoplay/hands.h"

#include "battle/game_manager.h"
#include "driver/driver.h"
#include "engine/scene/node_search.h"
#include "engine/widgets/button.h"
#include "platform/sandbox/ads/sandbox_ad.h"

namespace ember::autoplay {
namespace {

constexpr float secondsPerTap = 0.2f;
constexpr float patience = 0.6f;
constexpr float longestVideo = 60;

Button* FindButton(Node& root, std::string_view id) {
    Button* found = nullptr;
    ForEachNode(root, [&](Node& node) {
        // A matching node without a button leaves found null, so a later match can still be taken.
        if (!found && node.id == id && node.IsActive()) found = node.Get<Button>();
    });
    return found;
}

/// The panels are the siblings of the battle's interface, and a later one lies in front.
Node* FrontPanel() {
    Node* front = nullptr;
    // A later match overwrites an earlier one, so the last active panel wins. The battle's
    // interface and passFinishPanel do not count as being in the way.
    for (const auto& node : Manager().gameUI->GetNode().Parent()->Children()) {
        const UI* panel = node->IsActive() ? node->Get<UI>() : nullptr;
        if (panel && panel != Manager().passFinishPanel.Get() && panel != Manager().gameUI.Get()) front = node.get();
    }
    return front;
}

}  // namespace

void Hands::Pause() {
    driver.Wait(secondsPerTap);
}

bool Hands::WaitUntil(const std::function<bool()>& condition, float seconds) {
    return driver.PlayUntil(condition, seconds);
}

bool Hands::IsInReach(const Ref<Component>& control) const {
    return control.IsAlive() && driver.TapObstacle(control->GetNode()).empty();
}

bool Hands::TapNow(Ref<Component> control) {
    if (!IsInReach(control)) return false;
    driver.Tap(control->GetNode());
    Pause();
    return true;
}

bool Hands::Tap(Ref<Component> control) {
    // Four tries with three pauses between them: waited runs 0, 0.2, 0.4, 0.6, and a failure at
    // 0.6 gives up.
    for (float waited = 0; !TapNow(control); waited += secondsPerTap) {
        if (waited >= patience) return false;
        Pause();
    }
    return true;
}

bool Hands::Open(Ref<Component> button, const Ref<UI>& panel) {
    if (!Tap(button)) return false;
    Pause();
    return panel->IsActive();
}

bool Hands::WatchVideo(Ref<Component> button) {
    return Tap(button) && WaitUntil([] { return sandbox::SandboxAd::Showing(); }, patience) && FinishVideo();
}

bool Hands::FinishVideo() {
    const Ref<sandbox::SandboxAd> video = sandbox::SandboxAd::Showing();
    if (!video) return false;
    const Ref<Node> doneMark = video->GetNode().Find("doneMark");
    WaitUntil([&] { return !doneMark || doneMark->IsActive(); }, longestVideo);
    // Frames have passed during the wait, so the video is tested again before its node is used.
    return video && Tap(FindButton(video->GetNode(), "closeBtn"));
}

bool Hands::ClearTheWay() {
    if (FinishVideo()) return true;
    if (Manager().iapPurchaseMaskPanel->IsActive() && driver.Shown("SandboxStore")) {
        return Tap(driver.Find<Button>("SandboxStore.cancelBtn"));
    }
    Node* panel = FrontPanel();
    if (!panel) return false;
    // A panel without a reachable close button still costs a pause, so game time moves on and the
    // panel may change before the next call.
    if (!TapNow(FindButton(*panel, "closeBtn"))) Pause();
    return true;
}

}  // namespace ember::autoplay
