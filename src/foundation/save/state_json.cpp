/*
 * Turns the player's state into JSON text and back. Both directions walk a record through its own
 * `VisitRecord`, so one field list names what is written and what is looked up. `Writer` appends
 * to a single string as it goes, while `Reader` takes a parsed document and lays it over an object
 * that already has its defaults. A value of the wrong type ends the reading with
 * `UnreadableState`; a number out of range or a fixed list of the wrong length is repaired and
 * logged.
 */
#include "foundation/save/state_json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "foundation/state/user_data.h"
#include "foundation/utilities/qel_log.h"

namespace ember {
namespace {

using JsonValue = nlohmann::json;

/// Comes from the tables at each start.
template <class T>
constexpr bool isUnsaved = std::is_same_v<T, Sprite> || std::is_same_v<T, Color>;

/// Writes straight into the text. It runs every second, and building a document first would take most of the time.
class Writer {
public:
    std::string text;

    void Write(bool flag) { text += flag ? "true" : "false"; }
    void Write(std::integral auto number) { WriteNumber(number); }
    // JSON has no form for infinity or NaN, so these are stored as 0 to keep the text readable.
    void Write(float number) { WriteNumber(std::isfinite(number) ? number : 0); }
    template <class E>
    requires std::is_enum_v<E>
    void Write(E member) { WriteNumber(static_cast<int>(member)); }

    // Printable ASCII without quotes or backslashes is copied as it is. Other text goes through
    // the library, which escapes it and puts a replacement character for invalid UTF-8, where its
    // default handler would throw. A string is also a range, but this plain overload wins over the
    // list template.
    void Write(std::string& value) {
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::all_of(value.data(), value.data() + value.size(), isPlain)) {
            text.append(1, '"').append(value).append(1, '"');
        } else {
            text += JsonValue(value).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
        }
    }

    void Write(LocalTime& t) {
        text +=
            fmt::format(R"("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}")", t.year, t.month, t.day, t.hour, t.minute, t.second);
    }

    // A null pointer in a list keeps its place as `null`, and `Reader` then leaves a null pointer
    // at the same index.
    template <class T>
    void Write(std::shared_ptr<T>& record) {
        if (record) return Write(*record);
        text += "null";
    }

    void Write(std::ranges::range auto& list) {
        text += '[';
        for (auto& item : list) {
            Write(item);
            text += ',';
        }
        Close(']');
    }

    template <class T>
    requires std::is_class_v<T> &&(!std::ranges::range<T>)void Write(T& record) {
        text += '{';
        record.VisitRecord(*this);
        Close('}');
    }

    // `VisitRecord` calls this for each field. An unsaved type leaves no trace, not even its name.
    // Names are written without escaping, so they must need none.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if constexpr (!isUnsaved<T>) {
            text += '"';
            text.append(name.data(), name.size()).append("\":", 2);
            Write(field);
            text += ',';
        }
    }

private:
    // The buffer has room for any 64-bit integer with its sign (20 characters) and for the
    // shortest form of a float. `std::to_chars` ignores the locale, so the decimal point stays a
    // dot.
    void WriteNumber(auto number) {
        char digits[24];
        text.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
    }

    /// In place of the comma after the last item.
    void Close(char bracket) {
        // `[1,2,` becomes `[1,2]`, while an empty list ends in its opening bracket and loses
        // nothing. A trailing comma would make the whole text unreadable.
        if (text.back() == ',') text.pop_back();
        text += bracket;
    }
};

/// Lays stored values over a record's defaults.
class Reader {
public:
    /// A null leaves the default.
    void ReadValue(const JsonValue& json, auto& value) {
        if (json.is_null()) return;
        // Limits the recursion: the state itself is level 1, and each field or list item inside
        // adds one. A throw leaves `depth` raised, which is harmless as the reader is dropped with
        // it.
        Expect(++depth <= maxDepth);
        Read(json, value);
        --depth;
    }

private:
    static constexpr int maxDepth = 32;

    void Expect(bool holds) const {
        if (!holds) throw UnreadableState(fmt::format("'{}' holds a value of the wrong kind", fieldName));
    }

    void Read(const JsonValue& json, bool& flag) {
        Expect(json.is_boolean());
        flag = json.get<bool>();
    }

    template <std::integral T>
    void Read(const JsonValue& json, T& number) {
        Expect(json.is_number());
        // The order matters: `is_number_integer` is also true for unsigned values, and reading one
        // above the `int64_t` maximum as signed would turn it negative.
        if (json.is_number_unsigned()) {
            ReadWhole(json.get<uint64_t>(), number);
        } else if (json.is_number_integer()) {
            ReadWhole(json.get<int64_t>(), number);
        } else {
            const double stored = json.get<double>();
            number = Truncate<T>(stored);
            if (stored < static_cast<double>(std::numeric_limits<T>::lowest()) ||
                stored > static_cast<double>(std::numeric_limits<T>::max())) {
                TellOutOfRange(json);
            }
        }
    }

    // For an `int` field, 3000000000 becomes 2147483647 and is logged. `std::in_range` compares
    // correctly across signedness, so -1 for an unsigned field counts as out of range.
    template <class T>
    void ReadWhole(auto stored, T& number) {
        number = SaturatingAdd(T{0}, stored);
        if (!std::in_range<T>(stored)) TellOutOfRange(stored);
    }

    void Read(const JsonValue& json, float& number) {
        constexpr double largest = std::numeric_limits<float>::max();
        Expect(json.is_number());
        const double stored = json.get<double>();
        // Clamped while still a double, because converting a double beyond the float range is
        // undefined.
        number = static_cast<float>(std::clamp(stored, -largest, largest));
        if (std::abs(stored) > largest) TellOutOfRange(json);
    }

    // Only the range of `int` is enforced; a number that matches no enumerator is taken as it is.
    template <class E>
    requires std::is_enum_v<E>
    void Read(const JsonValue& json, E& member) {
        int number = 0;
        Read(json, number);
        member = static_cast<E>(number);
    }

    void Read(const JsonValue& json, std::string& text) {
        Expect(json.is_string());
        text = json.get<std::string>();
    }

    void Read(const JsonValue& json, LocalTime& date) {
        Expect(json.is_string());
        const std::string text = json.get<std::string>();
        // A date alone, such as "2024-03-05", is tried again with midnight added. Text that fits
        // neither form keeps the default, without a log line.
        date = LocalTime::Parse(text).value_or(LocalTime::Parse(text + "T00:00:00").value_or(date));
    }

    template <class T>
    void Read(const JsonValue& json, std::shared_ptr<T>& record) {
        // A new record replaces the default one, so fields missing from the text get the defaults
        // of `T`, not those of the earlier object. A null never gets here, since `ReadValue` has
        // already returned.
        record = std::make_shared<T>();
        Read(json, *record);
    }

    template <class T>
    void Read(const JsonValue& json, std::vector<T>& list) {
        Expect(json.is_array());
        // The default items go first, or the stored ones would be added after them. A null item
        // still takes its place, so the indexes of later items hold.
        list.clear();
        for (const JsonValue& item : json) ReadValue(item, list.emplace_back());
    }

    template <class T, size_t size>
    void Read(const JsonValue& json, std::array<T, size>& list) {
        Expect(json.is_array());
        if (json.size() != size) TellRepair("the list had the wrong length");
        // With a shorter stored list the remaining elements keep their defaults; with a longer one
        // the surplus is dropped.
        for (size_t i = 0; i < std::min(size, json.size()); ++i) ReadValue(json[i], list[i]);
    }

    template <class T>
    requires std::is_class_v<T>
    void Read(const JsonValue& json, T& record) {
        Expect(json.is_object());
        // The record's fields drive the lookup, so names in the text that match no field are
        // ignored.
        record.VisitRecord([&]<class Field>(std::string_view name, Field& field) {
            if constexpr (!isUnsaved<Field>) {
                fieldName = name;
                if (const auto stored = json.find(name); stored != json.end()) ReadValue(*stored, field);
            }
        });
    }

    void TellOutOfRange(const auto& stored) { TellRepair(fmt::format("{} was out of range", ToText(stored))); }

    /// Once for each field, however many elements of a list share its fault.
    void TellRepair(std::string_view fault) {
        if (told.insert(fieldName).second) _QelLog::Warning(fieldName, fmt::format("repaired: {}", fault));
    }

    static std::string ToText(const JsonValue& json) { return json.dump(); }
    static std::string ToText(std::integral auto number) { return fmt::format("{}", number); }

    std::string_view fieldName = "GameData";
    int depth = 0;
    std::set<std::string_view> told;
};

}  // namespace

std::string StateToJson(UserData& user) {
    Writer writer;
    writer.Write(user);
    // A member is not moved implicitly on return; without `std::move` the whole text would be
    // copied.
    return std::move(writer.text);
}

LoadedState StateFromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the next line refuses both cases.
    const JsonValue json = JsonValue::parse(text, nullptr, false);
    if (!json.is_object()) throw UnreadableState("it is not a JSON object");
    LoadedState loaded{std::make_unique<UserData>()};
    Reader().ReadValue(json, *loaded.user);
    // Only the top level is searched; nulls inside nested records are not reported.
    for (const auto& [name, value] : json.items()) {
        if (value.is_null()) loaded.nullFields.push_back(name);
    }
    return loaded;
}

}  // namespace ember
