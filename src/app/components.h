#pragma once

namespace ember {

class ComponentTypes;

/// Lets scene files name every component of the game and of its services.
void AddGameComponents(ComponentTypes& types);

}  // namespace ember
