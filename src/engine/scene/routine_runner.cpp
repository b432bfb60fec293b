/*
 * Holds the waiting routines and resumes those whose count for a phase has come. Steps, frames and
 * ends of frames are counted separately, and `Advance` turns each new wait into a due count.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"

namespace ember {

void RoutineRunner::Start(Component& owner, Routine routine) {
    Entry entry{owner, owner.routineEpoch, std::move(routine)};
    if (Advance(entry)) entries.push_back(std::move(entry));
}

void RoutineRunner::Run(Wait::Phase phase) {
    // Counted first, so that a wait begun before this pass is due in it.
    if (phase == Wait::Phase::EndOfFrame) ++endsOfFrame;
    const int64_t now = Count(phase);
    for (size_t i = 0; i < entries.size(); ++i) {  // NOLINT(modernize-loop-convert): a routine may start others.
        if (entries[i].phase != phase || entries[i].due > now || !entries[i].IsWanted()) continue;
        // Taken out while it runs, since a routine that starts another may make `entries`
        // reallocate. Returning it to the same slot keeps the order.
        Entry entry = std::exchange(entries[i], {});
        if (Advance(entry)) entries[i] = std::move(entry);
    }
    if (phase == Wait::Phase::EndOfFrame) std::erase_if(entries, [](const Entry& entry) { return !entry.IsWanted(); });
}

bool RoutineRunner::Advance(Entry& entry) const {
    if (!entry.routine.Resume()) return false;
    const Wait& wait = entry.routine.Awaited();
    entry.phase = wait.phase;
    // At least one count ahead: a step wait made at step 7 is due at 8, so this pass cannot resume
    // it twice.
    entry.due = Count(wait.phase) + std::max<int64_t>(wait.frames, 1);
    return true;
}

int64_t RoutineRunner::Count(Wait::Phase phase) const {
    if (phase == Wait::Phase::EndOfFrame) return endsOfFrame;
    return phase == Wait::Phase::Step ? App<Time>().step : App<Time>().frame;
}

}  // namespace ember
