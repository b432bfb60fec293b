#include "engine/components.h"

#include "engine/scene/component_types.h"

namespace ember {

void AddEngineComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace ember
