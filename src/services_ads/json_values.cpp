#include "services_ads/json_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace ember {
namespace {

using Json = nlohmann::json;

Json ParseLeniently(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

JsonFields FieldsOf(const Json& object) {
    JsonFields fields;
    if (!object.is_object()) return fields;
    for (const auto& [name, value] : object.items()) {
        if (value.is_string()) fields.values[name] = value.get<std::string>();
        if (value.is_number() || value.is_boolean()) fields.values[name] = value.dump();
    }
    return fields;
}

}  // namespace

std::string JsonFields::Text(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

int JsonFields::Int(std::string_view name) const {
    return ParseInteger(Text(name)).value_or(0);
}

std::optional<int> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

std::optional<JsonFields> ParseJsonFields(std::string_view json) {
    const Json object = ParseLeniently(json);
    if (!object.is_object()) return std::nullopt;
    return FieldsOf(object);
}

std::optional<std::vector<JsonFields>> ParseJsonList(std::string_view json) {
    const Json array = ParseLeniently(json);
    if (!array.is_array()) return std::nullopt;
    std::vector<JsonFields> list;
    for (const Json& element : array) list.push_back(FieldsOf(element));
    return list;
}

TopOnCallback TopOnCallback::Parse(std::string_view json) {
    const Json status = ParseLeniently(json);
    const JsonFields fields = FieldsOf(status);
    const JsonFields info = status.contains("adInfo") ? FieldsOf(status["adInfo"]) : JsonFields{};
    return {fields.Text("isLoading") == "true",
            fields.Text("isReady") == "true",
            {ParseNumber<double>(info.Text("publisher_revenue")).value_or(0)}};
}

}  // namespace ember
