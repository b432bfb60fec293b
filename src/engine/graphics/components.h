/*
 * Declares the function that adds the graphics component types to a registry.
 */
#pragma once

namespace ember {

class ComponentTypes;

void AddGraphicsComponents(ComponentTypes& types);

}  // namespace ember
