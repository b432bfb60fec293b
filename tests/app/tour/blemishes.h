#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ember {

/// In canvas pixels: what merely touches a letter, or falls short of a limit by a rounding, is let pass.
inline constexpr float slack = 0.5f;

/// Whether `over`, in the world, covers a letter more than at its very edge.
bool Hides(const Rect& over, const Rect& letter);

/// What is wrong with the look of the interface as it stands now, one sentence each: a text that does not fit, is too
/// small, is untranslated or has a letter that its font lacks, a control too small for a finger, whatever is off
/// the screen, letters under a picture, and labels on the field that are too small or run into each other.
std::vector<std::string> FindBlemishes();

/// Each text of which a picture of the same panel, drawn after it, hides some letters and not the whole.
std::vector<std::string> FindCoveredLetters();

/// Each text over the field whose letters stand too short to read there, each two labels of enemies that run into each
/// other, each label over the boss's figure or label, and each damage number that is covered or written over another.
std::vector<std::string> FindFieldBlemishes();

}  // namespace ember
