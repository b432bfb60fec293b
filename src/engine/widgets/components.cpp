/*
 * Registers the widget component types in the given ComponentTypes, Ambient and ToggleGroup
 * without a tag name and the others under one.
 */
#include "engine/widgets/components.h"

#include "engine/scene/component_types.h"
#include "engine/widgets/ambient.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace ember {

void AddWidgetComponents(ComponentTypes& types) {
    types.Add<Ambient, ToggleGroup>();
    types.AddTag<Image>("image");
    // Control::SetInteractable looks for an Image on its own node to show the disabled sprite, so
    // Button is listed together with one.
    types.AddTag<Image, Button>("button");
    types.AddTag<Image, Toggle>("toggle");
    types.AddTag<Image, Slider>("slider");
    types.AddTag<Image, InputField>("input");
    types.AddTag<ScrollRect>("scroll");
    types.AddTag<RowLayout>("row");
    types.AddTag<ColumnLayout>("column");
    types.AddTag<GridLayout>("grid");
}

}  // namespace ember
