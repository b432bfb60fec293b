/*
 * Registers this layer's component types in one call. Their headers are included here, so callers
 * need only the function's declaration.
 */
#include "foundation/components.h"

#include "engine/scene/component_types.h"
#include "foundation/debug/debug_manager.h"
#include "foundation/debug/game_fps.h"
#include "foundation/debug/test.h"
#include "foundation/presentation/audio_manager.h"
#include "foundation/presentation/ui.h"

namespace ember {

void AddFoundationComponents(ComponentTypes& types) {
    types.Add<AudioManager, DebugManager, GameFps, Test, UI>();
}

}  // namespace ember
