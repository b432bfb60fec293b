#pragma once

namespace ember {

class ComponentTypes;

/// Lets scene files name the engine's own components.
void AddEngineComponents(ComponentTypes& types);

}  // namespace ember
