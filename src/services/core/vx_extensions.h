/*
 * Adds an entry only if its key is absent, so a value that is already there wins.
 */
#pragma once

#include <utility>

#include "platform/analytics/event_params.h"

namespace ember {

struct VxExtensions {
    template <class Map, class Key, class Value>
    static void AddIfNotExists(Map& dictionary, Key&& key, Value&& value) {
        dictionary.try_emplace(std::forward<Key>(key), std::forward<Value>(value));
    }

    // Chosen over the general template for `EventParams`, which is searched with `Find` first.
    template <class Key, class Value>
    static void AddIfNotExists(EventParams& dictionary, Key&& key, Value&& value) {
        if (!dictionary.Find(key)) dictionary.Set(key, std::forward<Value>(value));
    }
};

}  // namespace ember
