/*
 * Publishes the manager in GameSet on creation, where the hiding options look it up.
 */
#include "foundation/debug/debug_manager.h"

#include "foundation/state/game_set.h"

namespace ember {

void DebugManager::OnCreate() {
    GameSet::instance().DebugManager = this;
}

}  // namespace ember
