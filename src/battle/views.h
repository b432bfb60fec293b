#pragma once

namespace ember {

/// Lets the rules reach the battle and the panels, from now to the end of the run.
void ProvideBattleViews();

}  // namespace ember
