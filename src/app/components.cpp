#include "app/components.h"

#include "engine/scene/component_types.h"

namespace ember {

void AddGameComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace ember
