#pragma once

#include <string>
#include <vector>

namespace ember {

/// What is wrong with the look of the interface as it stands now, one sentence each: a text that does not fit, is too
/// small, is untranslated or has a letter that its font lacks, a control too small for a finger, and whatever is off
/// the screen.
std::vector<std::string> FindBlemishes();

}  // namespace ember
