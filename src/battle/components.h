/*
 * Declares the battle's registration function, needing ComponentTypes only by reference.
 */
#pragma once

namespace ember {

class ComponentTypes;

void AddBattleComponents(ComponentTypes& types);

}  // namespace ember
