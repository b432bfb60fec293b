#include "foundation/events/event_center.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/lifetime.h"
#include "engine/core/type_name.h"

namespace ember {
namespace {

using Listeners = std::vector<Listener>;

/// A broadcast shares the list that it walks, so a change made meanwhile goes to a copy.
///
/// Listeners whose object has gone stay in their list until it is pruned: an add prunes only once the list has doubled
/// since the last time, so that adding stays cheap however many listen, and a broadcast that walks past more gone
/// listeners than live ones prunes its list in place.
struct EventTable {
    /// Null for a code that nobody listens to; no list is ever empty.
    std::array<std::shared_ptr<Listeners>, enumCount<EventCode>> _eventTable;
    std::array<size_t, enumCount<EventCode>> pruneAt{};
};

constexpr size_t leastPruneAt = 16;

std::shared_ptr<Listeners>& EntryOf(EventCode code) {
    return App<EventTable>()._eventTable.at(static_cast<size_t>(code));
}

size_t& PruneAtOf(EventCode code) {
    return App<EventTable>().pruneAt.at(static_cast<size_t>(code));
}

Listeners& ForChange(std::shared_ptr<Listeners>& entry) {
    if (entry.use_count() > 1) entry = std::make_shared<Listeners>(*entry);
    return *entry;
}

void Prune(EventCode code) {
    std::shared_ptr<Listeners>& entry = EntryOf(code);
    if (!entry) return;
    if (std::ranges::any_of(*entry, [](const Listener& listener) { return !listener.IsAlive(); })) {
        std::erase_if(ForChange(entry), [](const Listener& listener) { return !listener.IsAlive(); });
    }
    PruneAtOf(code) = std::max(leastPruneAt, 2 * entry->size());
    if (entry->empty()) entry.reset();
}

/// Gone listeners keep the type of the list, so the type is looked at again once they are pruned.
bool IsOfOtherType(EventCode code, const Listener& listener) {
    const auto differs = [&] { return EntryOf(code) && EntryOf(code)->front().Signature() != listener.Signature(); };
    if (!differs()) return false;
    Prune(code);
    return differs();
}

}  // namespace

void _EventCenter::Add(EventCode code, const Listener& listener) {
    std::shared_ptr<Listeners>& entry = EntryOf(code);
    if (entry && entry->size() >= PruneAtOf(code)) Prune(code);
    if (IsOfOtherType(code, listener)) {
        throw EventError(
            fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                        EnumName(code), FullTypeName(entry->front().Signature()), FullTypeName(listener.Signature())));
    }
    if (!entry) entry = std::make_shared<Listeners>();
    ForChange(entry).push_back(listener);
}

void _EventCenter::Remove(EventCode code, const Listener& listener) {
    std::shared_ptr<Listeners>& entry = EntryOf(code);
    if (!entry) throw EventError(fmt::format("移除监听错误：没有事件码{0}", EnumName(code)));
    if (entry->front().Signature() != listener.Signature()) {
        throw EventError(
            fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                        EnumName(code), FullTypeName(entry->front().Signature()), FullTypeName(listener.Signature())));
    }
    Listeners& listeners = ForChange(entry);
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
    Prune(code);
}

std::any _EventCenter::Call(EventCode code, const std::type_info& signature, void* const* arguments) {
    std::shared_ptr<const Listeners> listeners = EntryOf(code);
    std::any answer;
    if (!listeners) return answer;
    const bool isRightType = listeners->front().Signature() == signature;
    size_t gone = 0;
    for (const Listener& listener : *listeners) {
        if (!listener.IsAlive()) {  // An object destroyed mid-broadcast gets no more calls.
            ++gone;
            continue;
        }
        if (!isRightType) throw EventError(fmt::format("广播事件错误：事件{0}对应委托具有不同的类型", EnumName(code)));
        answer = listener(arguments);
    }
    // Only a list that no other broadcast walks, and that nobody changed meanwhile, is pruned, and then in place.
    if (2 * gone > listeners->size() && EntryOf(code) == listeners && listeners.use_count() == 2) {
        listeners.reset();
        Prune(code);
    }
    return answer;
}

size_t _EventCenter::ListenerCount() {
    size_t count = 0;
    for (const auto& entry : App<EventTable>()._eventTable) {
        if (entry) count += std::ranges::count_if(*entry, &Listener::IsAlive);
    }
    return count;
}

}  // namespace ember
