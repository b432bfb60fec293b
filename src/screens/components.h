/*
 * Declares the one call that registers the screens' component classes.
 */
#pragma once

namespace ember {

// A forward declaration is enough, since only a reference is passed.
class ComponentTypes;

void AddScreenComponents(ComponentTypes& types);

}  // namespace ember
