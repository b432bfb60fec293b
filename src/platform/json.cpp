/*
 * Wraps the JSON library in a read-only value that is cheap to copy, because copies and parts
 * share one tree. Own takes in a finished tree, and Part points into a tree that another value
 * already holds. The readers first ask Expect, which lets a right type through, turns null into
 * the fallback and throws for the rest. Since a missing member reads as null, lookups can be
 * chained without a check at each step.
 */
#include "platform/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"

namespace ember {
namespace {

using Tree = nlohmann::ordered_json;

Tree ParseTree(std::string_view text, bool allowComments) {
    // The library copies and writes by recursion, which a hostile text must not be able to exhaust.
    constexpr int maxDepth = 64;
    // Throwing here ends the parse as soon as the limit is passed, before the whole tree is built.
    // Returning true keeps the element.
    const auto checkDepth = [](int depth, Tree::parse_event_t, Tree&) {
        if (depth > maxDepth) throw JsonError("the JSON is nested too deeply");
        return true;
    };
    // The `false` turns the library's exceptions off, so a syntax error comes back as a discarded
    // tree and is turned into a JsonError below.
    Tree tree = Tree::parse(text, checkDepth, false, allowComments);
    if (tree.is_discarded()) throw JsonError("the text is not JSON");
    return tree;
}

}  // namespace

// Holds the text as a JSON string and does not read it as JSON, which is the work of Parse.
Json::Json(std::string_view text) : Json(Own(Tree(text))) {}
Json::Json(bool flag) : Json(Own(Tree(flag))) {}
Json::Json(int64_t number) : Json(Own(Tree(number))) {}
Json::Json(double number) : Json(Own(Tree(number))) {}

Json Json::Object(const std::vector<Member>& members) {
    Tree object = Tree::object();
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, member] : members) object[key] = member.Value();
    return Own(std::move(object));
}

Json Json::Array(const std::vector<Json>& items) {
    Tree array = Tree::array();
    for (const Json& item : items) array.push_back(item.Value());
    return Own(std::move(array));
}

Json Json::Parse(std::string_view text) {
    return Own(ParseTree(text, false));
}
Json Json::ParseSettings(std::string_view text) {
    return Own(ParseTree(text, true));
}

std::string Json::Dump() const {
    // Writes one compact line. Bytes that are not valid UTF-8 are replaced, where the library
    // would otherwise throw.
    return Value().dump(-1, ' ', false, Tree::error_handler_t::replace);
}

Json Json::Patched(const Json& patch) const {
    Tree patched = Value();
    // {"a":1,"b":{"c":2}} patched with {"a":null,"b":{"d":3}} gives {"b":{"c":2,"d":3}}. Arrays
    // are replaced whole, and a patch that is no object replaces everything.
    patched.merge_patch(patch.Value());
    return Own(std::move(patched));
}

bool Json::IsNull() const {
    return Value().is_null();
}
bool Json::IsObject() const {
    return Value().is_object();
}
bool Json::IsArray() const {
    return Value().is_array();
}
bool Json::IsText() const {
    return Value().is_string();
}
bool Json::IsBool() const {
    return Value().is_boolean();
}
bool Json::IsInteger() const {
    return Value().is_number_integer();
}
bool Json::IsNumber() const {
    return Value().is_number();
}

Json Json::operator[](std::string_view key) const {
    if (!Expect(IsObject(), "an object")) return {};
    const auto found = value->find(std::string(key));
    return found == value->end() ? Json() : Part(*found, found.key());
}

std::string Json::Text(std::string_view fallback) const {
    return Expect(IsText(), "a text") ? value->get<std::string>() : std::string(fallback);
}

bool Json::Bool(bool fallback) const {
    return Expect(IsBool(), "a boolean") ? value->get<bool>() : fallback;
}

int Json::Int(int fallback) const {
    return SaturatingAdd(0, Int64(fallback));
}

int64_t Json::Int64(int64_t fallback) const {
    // A number written as 2.0 is not an integer to the library, so it throws here, while Number
    // takes both kinds.
    if (!Expect(IsInteger(), "an integer")) return fallback;
    // The library keeps a parsed integer without a minus sign as unsigned. Read directly as
    // int64_t, 9223372036854775808 would turn negative, hence the saturating sum.
    return value->is_number_unsigned() ? SaturatingAdd(int64_t{0}, value->get<uint64_t>()) : value->get<int64_t>();
}

double Json::Number(double fallback) const {
    return Expect(IsNumber(), "a number") ? value->get<double>() : fallback;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!Expect(IsArray(), "an array")) return items;
    // An item has no key of its own, so errors call it by the array's name.
    for (const Tree& item : *value) items.push_back(Part(item, name));
    return items;
}

std::vector<std::string> Json::Texts() const {
    std::vector<std::string> texts;
    for (const Json& item : Items()) texts.push_back(item.Text());
    return texts;
}

std::vector<Json::Member> Json::Members() const {
    std::vector<Member> members;
    if (!Expect(IsObject(), "an object")) return members;
    for (auto member = value->begin(); member != value->end(); ++member)
        members.emplace_back(member.key(), Part(*member, member.key()));
    return members;
}

Json Json::Own(Tree&& tree) {
    Json json;
    json.value = std::make_shared<const Tree>(std::move(tree));
    return json;
}

Json Json::Part(const Tree& part, std::string_view partKey) const {
    Json json;
    // Shares ownership of the whole tree but points at the part, so a small part keeps its entire
    // tree in memory.
    json.value = {value, &part};
    // Only a view is stored, so `partKey` must lie in that same tree and not in a temporary
    // string.
    json.name = partKey;
    return json;
}

const Tree& Json::Value() const {
    static const Tree null;
    return value ? *value : null;
}

bool Json::Expect(bool isRightType, std::string_view wanted) const {
    // A true result also means that `value` is set, as an unset one counts as null. The readers
    // rely on this when they use `value` directly.
    if (isRightType || IsNull()) return isRightType;
    const std::string place = name.empty() ? "the JSON" : fmt::format("the JSON's \"{}\"", name);
    throw JsonError(fmt::format("expected {} in {}, but found a value of type {}", wanted, place, value->type_name()));
}

}  // namespace ember
