#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

/// A text that is not JSON, or a value of the wrong type. The message never quotes a value, which may be a secret.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An unchanging JSON value, in which the outside services speak. It spares its users the library's heavy header.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    /// Null.
    Json() = default;
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(bool flag);
    Json(int number) : Json(int64_t{number}) {}
    Json(int64_t number);
    Json(double number);
    static Json Object(const std::vector<Member>& members);
    static Json Array(const std::vector<Json>& items);

    static Json Parse(std::string_view text);
    /// A settings file, which may hold comments.
    static Json ParseSettings(std::string_view text);
    std::string Dump() const;
    /// This value with the members of `patch` laid over it, at every depth. A null in the patch removes its member.
    Json Patched(const Json& patch) const;

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsText() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;

    // Each reader takes null, and so a missing member, as its fallback, and throws for a value of another type.

    Json operator[](std::string_view key) const;
    std::string Text(std::string_view fallback = {}) const;
    bool Bool(bool fallback = false) const;
    int Int(int fallback = 0) const;
    int64_t Int64(int64_t fallback = 0) const;
    double Number(double fallback = 0) const;
    float Float(float fallback = 0) const { return static_cast<float>(Number(fallback)); }
    std::vector<Json> Items() const;
    std::vector<std::string> Texts() const;
    std::vector<Member> Members() const;

private:
    static Json Own(nlohmann::ordered_json&& value);
    Json Part(const nlohmann::ordered_json& part, std::string_view partKey) const;
    const nlohmann::ordered_json& Value() const;
    /// False for null.
    bool Expect(bool isRightType, std::string_view wanted) const;

    std::shared_ptr<const nlohmann::ordered_json> value;
    /// What an error calls this value. It lies in the tree that `value` keeps alive.
    std::string_view name;
};

}  // namespace ember
