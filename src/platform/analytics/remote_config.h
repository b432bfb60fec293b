#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace ember::platform {

enum class DependencyStatus { Available, Unavailable };
enum class FetchStatus { Success, Failure, Pending };

/// The remote configuration service. Its operations finish later, and tell so on the main thread.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Values fetched less than `cacheSeconds` ago may be reused. `done` is told whether the task ran to its end.
    virtual void Fetch(int cacheSeconds, std::function<void(bool completed)> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// In Unix seconds.
    virtual int64_t LastFetchTime() const = 0;
    virtual void Activate(Action done) = 0;
    /// The activated value; empty when the key is absent.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace ember::platform
