/*
 * Shows the full-screen card of a sandbox ad and counts down to the moment when it is earned. Open
 * makes the card from a template and hands it its options, Refresh draws the time left, and Close
 * reports whether the wait was over.
 */
#include "platform/sandbox/ads/sandbox_ad.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/language/language.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace ember::sandbox {

Node& OpenAdCanvas(std::string_view templateName) {
    Node& canvas = Template::Find(templateName).Instantiate(App<Scene>().Root());
    // The canvas outlives a change of scene, so whoever opened it has to destroy it.
    canvas.KeepAcrossScenes();
    return canvas;
}

void SandboxAd::Open(Options options) {
    SandboxAd& card = *OpenAdCanvas("sandbox-ad").Get<SandboxAd>();
    card.options = std::move(options);
    card.Refresh();
}

SandboxAd* SandboxAd::Showing() {
    return App<Scene>().Find<SandboxAd>();
}

void SandboxAd::OnCreate() {
    openedFrame = Time::Frame();
    closeBtn->onClick.Add(this, [this] { Close(); });
}

void SandboxAd::Close() {
    Destroy();
    // The exchange empties `onClose`, so a second Close cannot report again.
    Invoke(std::exchange(options.onClose, nullptr), SecondsLeft() == 0);
}

float SandboxAd::SecondsLeft() const {
    // Time is counted in frames: at 30 frames a second, a 5-second card opened in frame 100 has
    // 2.5 seconds left in frame 175. The floor of 0 lets callers compare with exactly 0.
    return std::max(0.0f, options.seconds - static_cast<float>(Time::Frame() - openedFrame) / Time::framesPerSecond);
}

void SandboxAd::Refresh() {
    const float left = SecondsLeft();
    const bool isOver = left == 0;
    // With 2.5 of 5 seconds left the ring is half full and the countdown says 3. The test for the
    // end also keeps a 0-second ad from dividing by zero.
    ring->fillAmount = isOver ? 1 : 1 - left / options.seconds;
    countdownText->SetText(isOver ? "" : ToText(std::ceil(left)));
    doneMark->SetActive(isOver);
    const char* rewardTerm = isOver ? "Sandbox_Ad_Earned" : "Sandbox_Ad_Wait";
    statusText->SetText(Translate(options.rewarded ? rewardTerm : "Sandbox_Ad_Interstitial"));
}

}  // namespace ember::sandbox
