#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/capped_file.h"
#include "platform/analytics/event_params.h"
#include "platform/json.h"

namespace ember::sandbox {

enum class Service { Mobile, Product, Attribution, Social };

/// What the measurement services have received: `App<Records>()`. Each has a file of JSON lines in the data folder's
/// "analytics", such as {"time": 1799056800000, "call": "event", "name": "RV_Show", "params": {}}.
class Records {
public:
    static constexpr size_t maxFileBytes = 2 << 20;

    /// A scripted run also keeps its latest lines in memory, for `Take`.
    explicit Records(bool scripted) : scripted(scripted) {}

    void Write(Service service, std::string_view call, std::string_view name = {}, const EventParams& params = {});
    /// The service's lines since the last call.
    std::vector<Json> Take(Service service);
    /// The same, but only its events, and of each only "name" and "params".
    std::vector<Json> TakeEvents(Service service);

private:
    struct Book {
        std::optional<CappedFile> file;
        std::deque<std::string> unread;
    };

    bool scripted;
    std::map<Service, Book> books;
};

}  // namespace ember::sandbox
