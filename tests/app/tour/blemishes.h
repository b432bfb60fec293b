#pragma once

#include <string>
#include <vector>

namespace ember {

/// What is wrong with the look of the interface as it stands now, one sentence each: a text that does not fit, is too
/// small, is untranslated or has a letter that its font lacks, a control too small for a finger, whatever is off
/// the screen, and letters under a picture.
std::vector<std::string> FindBlemishes();

/// Each text of which a picture of the same panel, drawn after it, hides some letters and not the whole.
std::vector<std::string> FindCoveredLetters();

}  // namespace ember
