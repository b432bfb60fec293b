/*
 * Turns repeated looks at the running game into arrival times and longest waits. Each look
 * compares the clock with the first arrival at the current level and task row, so a wait that has
 * not ended yet already counts.
 */
#include "balance/pace.h"

#include "foundation/foundation.h"

namespace ember {
namespace {

// try_emplace leaves an existing arrival alone, so the stay runs from the first look at this
// place; a new place starts at zero.
void NoteStay(std::map<int, double>& arrivals, int where, Pace::Wait& longest) {
    const double now = Time::Seconds();
    const double stay = now - arrivals.try_emplace(where, now).first->second;
    if (stay > longest.seconds) longest = {where, stay};
}

}  // namespace

void Pace::Observe() {
    if (!GameSet::instance().isLoad) return;
    const UserData& user = User();
    // Levels also fall during an errand, between two looks.
    for (int level = static_cast<int>(reached.size()) + 1; level < user.MaxPassLevel; ++level) {
        // With levels 1 to 5 noted, a jump to 8 gives 6 and 7 the time of this look, and NoteStay
        // then adds 8.
        reached[level] = Time::Seconds();
    }
    NoteStay(reached, user.MaxPassLevel, longestStall);
    // An index at or past the end means that the scripted tasks are done, and no further wait is
    // timed.
    if (user.isTeachCom && user.TeachTaskIndex < std::ssize(Tables().TeachTaskList)) {
        NoteStay(taskShown, user.TeachTaskIndex, slowestTask);
    }
}

}  // namespace ember
