#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/events/event_center.h"

namespace ember {

class Button;
class Toggle;

/// A component of the game scene. What it listens to and the handlers that it adds end with it.
class GameComponent : public Component {
public:
    /// Goes on while the component is hidden.
    template <class Class, class Method>
    void Listen(EventCode code, Method Class::*method) {
        _EventCenter::AddListener(code, static_cast<Class*>(this), method);
    }

    /// The common button sound comes first.
    void OnTap(const Ref<Button>& button, Action action);
    void OnTapSilent(const Ref<Button>& button, Action action);
    /// As `OnTap`, in place of the button's other handlers.
    void ReplaceOnTap(const Ref<Button>& button, Action action);

    /// Told of each change. Turning on plays the common button sound first.
    void OnToggle(const Ref<Toggle>& toggle, std::function<void(bool)> action);
    void OnToggleSilent(const Ref<Toggle>& toggle, std::function<void(bool)> action);
};

}  // namespace ember
