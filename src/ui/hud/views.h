#pragma once

namespace ember {

/// Lets the rules reach the top bar, from now to the end of the run.
void ProvideTopBarView();
/// The same for the guide tasks and the pointing fingers.
void ProvideGuideView();

}  // namespace ember
