/*
 * Declares the hook that adds the services' components to a caller's registry.
 */
#pragma once

namespace ember {

class ComponentTypes;

void AddServicesComponents(ComponentTypes& types);

}  // namespace ember
