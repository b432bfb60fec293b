#include "foundation/presentation/ui.h"

namespace ember {
namespace {

constexpr float seconds = 0.2f;
constexpr float overshoot = 1.1f;
constexpr float settleSeconds = 0.1f;

}  // namespace

void UI::OpenUI() {
    if (isClosing) {
        StopAnimation();
        bg->SetAlpha(1);
        allUI->scale = {1, 1};
    }
    SetActive(true);
}

void UI::HideUI() {
    if (isClosing) StopAnimation();
    SetActive(false);
}

void UI::CloseMe() {
    if (isClosing) return;  // A second close would only flash the background back before the same end.
    StopAnimation();
    SetClosing(true);
    bg->SetAlpha(1);
    fade = Animate(this).Fade(bg, 0, seconds);
    zoom = Animate(this).Scale(allUI, 0, seconds).OnComplete([this] {
        SetClosing(false);
        HideUI();
    });
}

void UI::UIAni() {
    UIAni2();
    allUI->scale = {0, 0};
    const Animate animate(this);
    zoom = animate.Sequence()
               .Append(animate.Scale(allUI, overshoot, seconds))
               .Append(animate.Scale(allUI, 1, settleSeconds));
}

void UI::UIAni2() {
    SetActive(true);
    StopAnimation();
    allUI->scale = {1, 1};
    bg->SetAlpha(0);
    fade = Animate(this).Fade(bg, 1, seconds);
}

void UI::CloseOnTap(const Ref<Button>& button) {
    OnTap(button, [this] { CloseMe(); });
}

void UI::StopAnimation() {
    fade.Kill();
    zoom.Kill();
    SetClosing(false);
}

void UI::SetClosing(bool value) {
    if (std::exchange(isClosing, value) == value) return;
    // No tap reaches a closing panel, so a second tap cannot run a button that pays or charges twice.
    // A group of its own, which stops the pointer without touching the groups that the layout has.
    if (!tapGuard) tapGuard = GetNode().Add<CanvasGroup>();
    tapGuard->interactable = !value;
}

}  // namespace ember
