#pragma once

#include "engine/widgets/control.h"

namespace ember {

/// A control that each tap turns on or off. It belongs to the nearest `ToggleGroup` above it, if there is one.
class Toggle : public Control {
public:
    /// Only on a real change. In a group, the old toggle reports off before the new one reports on, and both already
    /// read as they end.
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(const PointerEvent& event) override;

    FIELDS(Control, isOn, whenOn, whenOff)

protected:
    void OnBound() override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    /// The nodes that are shown in each state.
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
public:
    /// Lets a tap turn off the one that is on.
    bool allowSwitchOff = false;

    std::vector<Ref<Toggle>> Members() const;

    FIELDS(Component, allowSwitchOff)
};

}  // namespace ember
