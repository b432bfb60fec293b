/*
 * Registers the engine's component types in the table that the caller passes: two under explicit
 * tags, five by type alone, and then those that the graphics and widget modules add.
 */
#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/components.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/root_motion.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_types.h"
#include "engine/widgets/components.h"

namespace ember {

void AddEngineComponents(ComponentTypes& types) {
    types.AddTag<AudioSource>("audio");
    types.AddTag<Collider>("collider");
    types.Add<Transform3D, Camera3D, NavMesh, NavAgent, RootMotion>();
    AddGraphicsComponents(types);
    AddWidgetComponents(types);
}

}  // namespace ember
