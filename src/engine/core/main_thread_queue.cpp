/*
 * Collects actions under a mutex and runs them outside it, so an action can post another without
 * deadlock.
 */
#include "engine/core/main_thread_queue.h"

namespace ember {

void MainThreadQueue::Post(Action action) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<Action> due;
    {
        const std::lock_guard lock(mutex);
        due.swap(posted);
    }
    for (const Action& action : due) Invoke(action);
}

}  // namespace ember
