/*
 * Registers the login demo's components and the toast with the registry that the caller passes in.
 */
#include "services/components.h"

#include "engine/scene/component_types.h"
#include "services/demo/login_demo.h"
#include "services/demo/vx_toast.h"

namespace ember {

void AddServicesComponents(ComponentTypes& types) {
    types.Add<LoginDemo, VxLoginDemoView, VxToast>();
}

}  // namespace ember
