#pragma once

#include <string>
#include <string_view>

#include "engine/storage/save_store.h"

namespace ember {

/// Small settings by key: `App<Preferences>()`. Each write goes to the disk at once; a missing key, or a value that is
/// not of the kind asked for, reads as the fallback.
class Preferences {
public:
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string_view fallback = {});

    /// False when the write failed, as on a full disk; the old value then stays.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value) { return store.Set(key, value); }

    bool Has(std::string_view key) { return store.Get(key).has_value(); }
    void Remove(std::string_view key) { store.Remove(key); }

private:
    SaveStore store{"preferences.db"};
};

}  // namespace ember
