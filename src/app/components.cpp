/*
 * Fills a single component registry for the whole game by passing it through the registration
 * function of each layer in turn, then adds the boot screen, the one type registered here
 * directly.
 */
#include "app/components.h"

#include "app/init_ui.h"
#include "battle/components.h"
#include "engine/scene/component_types.h"
#include "foundation/components.h"
#include "platform/sandbox/sandbox.h"
#include "screens/components.h"
#include "services/components.h"
#include "ui/components.h"

namespace ember {

void AddGameComponents(ComponentTypes& types) {
    sandbox::AddSandboxComponents(types);
    AddServicesComponents(types);
    AddFoundationComponents(types);
    AddBattleComponents(types);
    AddUiComponents(types);
    AddScreenComponents(types);
    types.Add<InitUI>();
}

}  // namespace ember
