#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/signal.h"

namespace ember::sandbox {

/// Runs actions in order on a thread of its own.
class ReplyThread {
public:
    void Post(Action action) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(action));
        changed.notify_one();
    }

private:
    /// Empty when the thread is to end.
    Action Next(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        if (!changed.wait(lock, stop, [this] { return !waiting.empty(); })) return {};
        Action next = std::move(waiting.front());
        waiting.pop_front();
        return next;
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Action> waiting;
    std::jthread thread{[this](const std::stop_token& stop) {
        while (const Action action = Next(stop)) action();
    }};
};

}  // namespace ember::sandbox
