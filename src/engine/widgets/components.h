/*
 * Declares the call that registers the widget component types by tag.
 */
#pragma once

namespace ember {

class ComponentTypes;

void AddWidgetComponents(ComponentTypes& types);

}  // namespace ember
