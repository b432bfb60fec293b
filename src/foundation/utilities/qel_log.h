#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/numbers.h"

namespace ember {

/// Anything that a line of the log can be about: a text, a number, a member of an enumeration, or null.
struct LogValue {
    LogValue(std::nullptr_t) {}
    LogValue(std::string text) : type("String"), text(std::move(text)) {}
    LogValue(std::string_view text) : LogValue(std::string(text)) {}
    LogValue(const char* text) : LogValue(std::string(text)) {}
    LogValue(float number) : type("Float"), text(ToText(number)) {}
    LogValue(std::integral auto number) : type("Integer"), text(std::to_string(number)) {}
    template <class E>
    requires std::is_enum_v<E> LogValue(E member) : type("Enum"), text(EnumName(member)) {
        if (text.empty()) text = ToText(static_cast<int>(member));
    }

    bool IsNull() const { return type.empty(); }

    std::string_view type;
    std::string text;
};

inline namespace QelUtilities {

/// The game's own lines of the log, in rich text: what they are about, an arrow, and a message.
class _QelLog {
public:
    static void Print(const LogValue& object, const LogValue& message);
    static void PrintRed(const LogValue& object, const LogValue& message);
    static void PrintGreen(const LogValue& object, const LogValue& message);
    static void PrintBlue(const LogValue& object, const LogValue& message);
    static void PrintYellow(const LogValue& object, const LogValue& message);
    static void PrintCyan(const LogValue& object, const LogValue& message);
    static void Warning(const LogValue& object, const LogValue& message);
    static void Error(const LogValue& object, const LogValue& message);

    /// For pointers and whatever else can be empty. Logs a line when it is.
    template <class T>
    static bool IsNotNull(const T& object, std::string_view message = {}) {
        const bool isThere = static_cast<bool>(object);
        if (!isThere) PrintNull(message);
        return isThere;
    }

    static std::string FormatType(const LogValue& object, Color color);
    static std::string FormatMess(const LogValue& content, Color color);

    /// `GetVarName<&UserData::Money>()` is "Money".
    template <auto member>
    static constexpr std::string_view GetVarName() {
        return detail::MemberName<member>();
    }

private:
    static void PrintIn(Color color, const LogValue& object, const LogValue& message);
    static void PrintNull(std::string_view message);
};

}  // namespace QelUtilities

}  // namespace ember
