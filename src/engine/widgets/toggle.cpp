/*
 * Switches a toggle, shows the nodes for its state and, when it turns on, turns off the others in
 * its group. Membership is not stored: it is worked out from the node tree at each use.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/node_search.h"

namespace ember {
namespace {

ToggleGroup* GroupOf(const Toggle& toggle) {
    return toggle.GetNode().GetInParents<ToggleGroup>();
}

}  // namespace

void Toggle::OnBound() {
    Control::OnBound();
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    const ToggleGroup* group = GroupOf(*this);
    // Only taps are held to allowSwitchOff; SetOn can still turn off the last toggle of a group.
    if (TakesClick(event) && !(isOn && group && !group->allowSwitchOff)) SetOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    // Stored before the others are told, so their handlers already see this one on. Turning those
    // off looks up no group, so the calls go no deeper.
    isOn = value;
    ShowState();
    if (const ToggleGroup* group = value ? GroupOf(*this) : nullptr) {
        for (const Ref<Toggle>& other : group->Members()) {
            if (other.Get() != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged(value);
}

void Toggle::ShowState() {
    for (const Ref<Node>& node : whenOn) node->SetActive(isOn);
    for (const Ref<Node>& node : whenOff) node->SetActive(!isOn);
}

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    std::vector<Ref<Toggle>> members;
    ForEachNode(GetNode(), [&](const Node& node) {
        Toggle* toggle = node.Get<Toggle>();
        // Skips toggles under a nested group, whose nearest group is that one.
        if (toggle && GroupOf(*toggle) == this) members.emplace_back(toggle);
    });
    return members;
}

}  // namespace ember
