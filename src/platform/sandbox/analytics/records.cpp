/*
 * Appends every call to the service's own file as one line of JSON, and in a scripted run also
 * queues the line for `Take`. A service's file is set up at its first write. Taking empties the
 * queue but leaves the file as it is.
 */
#include "platform/sandbox/analytics/records.h"

#include "engine/core/folders.h"
#include "engine/core/lifetime.h"

namespace ember::sandbox {
namespace {

/// By `Service`.
constexpr const char* fileNames[] = {"mobile.jsonl", "product.jsonl", "attribution.jsonl", "social.jsonl"};
// Bounds the memory of a scripted run that seldom or never calls `Take`.
constexpr size_t maxUnread = 50'000;

// Visits the value held by an event parameter. For a float or a `LocalTime` the exact overload
// wins over the generic one, which hands the value to `Json` unchanged.
struct JsonForm {
    Json operator()(const auto& value) const { return value; }
    /// Through its text, so that 8.99 does not become 8.989999771118164.
    Json operator()(float value) const { return ParseNumber<double>(ToText(value)).value_or(0); }
    Json operator()(const LocalTime& date) const { return EventValue(date).Text(); }
};

Json ToJson(const EventParams& params) {
    std::vector<Json::Member> members;
    for (const auto& [name, value] : params) members.emplace_back(name, std::visit(JsonForm{}, value.Get()));
    return Json::Object(members);
}

}  // namespace

void Records::Write(Service service, std::string_view call, std::string_view name, const EventParams& params) {
    Book& book = books[service];
    if (!book.file) {
        book.file.emplace(App<Folders>().data + "/analytics/" + fileNames[static_cast<size_t>(service)], maxFileBytes);
    }
    std::string line =
        Json::Object(
            {{"time", App<Clock>().UnixMilliseconds()}, {"call", call}, {"name", name}, {"params", ToJson(params)}})
            .Dump();
    book.file->AppendLine(line);

    if (!scripted) return;
    // The oldest line makes room: after 50,001 writes without a `Take`, the queue holds the second
    // to the last.
    if (book.unread.size() == maxUnread) book.unread.pop_front();
    book.unread.push_back(std::move(line));
}

std::vector<Json> Records::Take(Service service) {
    std::vector<Json> records;
    for (const std::string& line : std::exchange(books[service].unread, {})) records.push_back(Json::Parse(line));
    return records;
}

std::vector<Json> Records::TakeEvents(Service service) {
    std::vector<Json> events;
    // `Take` empties the whole queue, so lines that are not events are dropped here and a later
    // `Take` will not find them.
    for (const Json& record : Take(service)) {
        if (record["call"].Text() != "event") continue;
        events.push_back(Json::Object({{"name", record["name"]}, {"params", record["params"]}}));
    }
    return events;
}

}  // namespace ember::sandbox
