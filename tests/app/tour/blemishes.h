#pragma once

#include <map>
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
/// other, each label over the boss's figure or label, under a control of the battle's interface or without its enemy's
/// armor, and each damage number that is covered or written over another.
std::vector<std::string> FindFieldBlemishes();

/// Follows the labels over the field from frame to frame, as the eye does: a label that jumps from its place and, soon
/// after, jumps back there, is a label that cannot be followed.
class LabelWatch {
public:
    /// Looks at the field once; call it every frame.
    void See();
    /// Each jump back seen so far, one sentence each.
    const std::vector<std::string>& Faults() const { return faults; }
    /// How many jumps, back or not, it has seen.
    int Jumps() const { return jumps; }

private:
    struct Track {
        Vec2 place;
        int64_t seenFrame = 0;
        /// The last jump: when, and from where.
        int64_t jumpFrame = -1;
        Vec2 jumpedFrom;
    };

    void Follow(const void* label, const std::string& name, Vec2 place);

    std::map<const void*, Track> tracks;
    std::vector<std::string> faults;
    int jumps = 0;
};

}  // namespace ember
