#pragma once

#include <string>
#include <vector>

namespace ember {

/// What is wrong with the look of the interface as it stands now, one sentence each: a text that does not fit, is too
/// small, is untranslated or has a letter that its font lacks, a control too small for a finger, whatever is off
/// the screen, letters under a picture, and labels on the field that are too small or run into each other.
std::vector<std::string> FindBlemishes();

/// Each text of which a picture of the same panel, drawn after it, hides some letters and not the whole.
std::vector<std::string> FindCoveredLetters();

/// Each text over the field whose letters stand too short to read there, and each two labels of enemies that run into
/// each other.
std::vector<std::string> FindFieldBlemishes();

}  // namespace ember
