/*
 * Flattens JSON into maps of texts, so that callers need not deal with exceptions or value types.
 * ParseJsonFields and ParseJsonList answer a wrong outer type with nullopt, while
 * TopOnCallback::Parse falls back to defaults. Texts become numbers only when a caller asks for
 * one.
 */
#include "services_ads/json_values.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "platform/json.h"

namespace ember {
namespace {

/// Null for a text that is not JSON.
Json ParseLeniently(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

JsonFields FieldsOf(const Json& object) {
    JsonFields fields;
    if (!object.IsObject()) return fields;
    for (const auto& [name, value] : object.Members()) {
        if (value.IsText()) fields.values[name] = value.Text();
        // Scalars keep their JSON spelling, so a boolean true is stored as "true", the text that
        // TopOnCallback::Parse compares with. Nulls, arrays and nested objects are left out.
        if (value.IsNumber() || value.IsBool()) fields.values[name] = value.Dump();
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
    // "+5" goes on as "5", while "+-5" keeps its plus so that it is not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

std::optional<JsonFields> ParseJsonFields(std::string_view json) {
    const Json object = ParseLeniently(json);
    if (!object.IsObject()) return std::nullopt;
    return FieldsOf(object);
}

std::optional<std::vector<JsonFields>> ParseJsonList(std::string_view json) {
    if (json.empty()) return std::nullopt;
    const Json array = ParseLeniently(json);
    if (!array.IsArray()) return std::nullopt;
    std::vector<JsonFields> list;
    for (const Json& element : array.Items()) list.push_back(FieldsOf(element));
    return list;
}

TopOnCallback TopOnCallback::Parse(std::string_view json) {
    const Json status = ParseLeniently(json);
    const JsonFields fields = FieldsOf(status);
    // FieldsOf drops nested objects, so adInfo is flattened separately. The test comes first
    // because status may be null or an array here.
    const JsonFields info = status.IsObject() ? FieldsOf(status["adInfo"]) : JsonFields{};
    return {fields.Text("isLoading") == "true",
            fields.Text("isReady") == "true",
            {ParseNumber<double>(info.Text("publisher_revenue")).value_or(0)}};
}

}  // namespace ember
