#include "balance/pace.h"

#include "foundation/foundation.h"

namespace ember {

void Pace::Observe() {
    const double now = Time::Seconds();
    const double sinceLastLook = now - std::exchange(lastLook, now);
    if (!GameSet::instance().isLoad) return;

    const UserData& user = User();
    for (int level = static_cast<int>(reached.size()) + 1; level <= user.MaxPassLevel; ++level) reached[level] = now;
    if (const double stall = now - reached[user.MaxPassLevel]; stall > longestStall) {
        longestStall = stall;
        stallLevel = user.MaxPassLevel;
    }
    if (user.isTeachCom && user.TeachTaskIndex < std::ssize(Tables().TeachTaskList)) {
        taskSeconds[user.TeachTaskIndex] += sinceLastLook;
    }
}

}  // namespace ember
