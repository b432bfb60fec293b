/*
 * Connects buttons and toggles to actions, with the shared click sound added unless the silent
 * variant is used. The handlers are registered with the component as their owner.
 */
#include "foundation/presentation/game_component.h"

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/state/game_set.h"

namespace ember {
namespace {

void PlayButtonSound() {
    // Until GameSet has its matter, a tap makes no sound but its action still runs.
    if (const auto& matter = GameSet::instance().matter) PlaySound(matter->BtnAudio);
}

Action AfterButtonSound(Action action) {
    // The sound comes first, so it is requested before the action can change the scene or the
    // settings.
    return [action = std::move(action)] {
        PlayButtonSound();
        Invoke(action);
    };
}

}  // namespace

void GameComponent::OnTap(const Ref<Button>& button, Action action) {
    button->onClick.Add(this, AfterButtonSound(std::move(action)));
}

void GameComponent::OnTapSilent(const Ref<Button>& button, Action action) {
    button->onClick.Add(this, std::move(action));
}

void GameComponent::ReplaceOnTap(const Ref<Button>& button, Action action) {
    button->onClick.Set(this, AfterButtonSound(std::move(action)));
}

void GameComponent::OnToggle(const Ref<Toggle>& toggle, std::function<void(bool)> action) {
    toggle->onValueChanged.Add(this, [action = std::move(action)](bool isOn) {
        // Switching off is silent, though the action is told of both changes. When one toggle goes
        // off as another comes on, a single sound plays.
        if (isOn) PlayButtonSound();
        Invoke(action, isOn);
    });
}

void GameComponent::OnToggleSilent(const Ref<Toggle>& toggle, std::function<void(bool)> action) {
    toggle->onValueChanged.Add(this, std::move(action));
}

}  // namespace ember
