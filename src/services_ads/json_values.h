#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The texts and numbers of a JSON object, all as texts.
struct JsonFields {
    std::map<std::string, std::string, std::less<>> values;

    /// Empty when the field is absent.
    std::string Text(std::string_view name) const;
    /// 0 when the field is absent or no integer.
    int Int(std::string_view name) const;
};

/// A decimal integer, which may have a plus sign and blanks around it.
std::optional<int> ParseInteger(std::string_view text);
/// Nothing when `json` is not an object.
std::optional<JsonFields> ParseJsonFields(std::string_view json);
/// Nothing when `json` is not an array. An element that is not an object has no fields.
std::optional<std::vector<JsonFields>> ParseJsonList(std::string_view json);

struct TopOnCallbackInfo {
    /// In US dollars.
    double publisher_revenue = 0;
};

/// The status of a placement of the second network.
struct TopOnCallback {
    bool isLoading = false;
    bool isReady = false;
    TopOnCallbackInfo adInfo;

    /// What is missing or malformed keeps its default.
    static TopOnCallback Parse(std::string_view json);
};

}  // namespace ember
