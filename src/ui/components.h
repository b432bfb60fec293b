/*
 * Declares the one call that registers the interface's component classes.
 */
#pragma once

namespace ember {

class ComponentTypes;

void AddUiComponents(ComponentTypes& types);

}  // namespace ember
