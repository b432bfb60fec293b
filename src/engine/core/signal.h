#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace ember {

using Action = std::function<void()>;

/// Calls an optional action.
template <class... Params, class... Args>
void Invoke(const std::function<void(Params...)>& action, Args&&... args) {
    if (action) action(std::forward<Args>(args)...);
}

/// A list of handlers, each of which ends with the object that added it.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Ref<Object> owner, Handler handler) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        entries.push_back({owner, std::move(handler)});
    }
    /// Makes `handler` the only one.
    void Set(Ref<Object> owner, Handler handler) {
        Clear();
        Add(owner, std::move(handler));
    }
    void Remove(Ref<Object> owner) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.owner == owner; });
    }
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    /// Calls the handlers as they stood at the start, since one of them may change the list.
    void operator()(Args... args) const {
        for (const Entry& entry : std::vector<Entry>(entries)) {
            if (entry.owner.IsAlive()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Ref<Object> owner;
        Handler handler;
    };
    std::vector<Entry> entries;
};

}  // namespace ember
