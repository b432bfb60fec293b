#include "app/components.h"

#include "engine/scene/component_types.h"
#include "platform/sandbox/sandbox.h"

namespace ember {

void AddGameComponents(ComponentTypes& types) {
    sandbox::AddSandboxComponents(types);
}

}  // namespace ember
