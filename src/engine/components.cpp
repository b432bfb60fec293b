#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/components.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_types.h"
#include "engine/widgets/components.h"

namespace ember {

void AddEngineComponents(ComponentTypes& types) {
    types.AddTag<AudioSource>("audio");
    types.AddTag<Collider>("collider");
    AddGraphicsComponents(types);
    AddWidgetComponents(types);
}

}  // namespace ember
