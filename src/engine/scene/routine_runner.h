#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// Resumes every started routine when its wait is over, in the order in which they were started.
class RoutineRunner {
public:
    void Start(Component& owner, Routine routine);
    void Run(Wait::Phase phase);

private:
    struct Entry {
        Ref<Component> owner;
        /// Stopping only changes the owner's epoch, since a routine may be stopped from inside itself.
        uint32_t epoch = 0;
        Routine routine;
        Wait::Phase phase = Wait::Phase::Frame;
        int64_t due = 0;

        bool IsWanted() const { return owner.IsAlive() && owner->routineEpoch == epoch; }
    };

    bool Advance(Entry& entry) const;
    int64_t Count(Wait::Phase phase) const;

    std::vector<Entry> entries;
    int64_t endsOfFrame = 0;
};

}  // namespace ember
