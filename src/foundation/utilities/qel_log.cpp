/*
 * Builds coloured rich-text lines and writes them to the log at info level, warnings and errors
 * included. The public calls differ in colour and prefix and meet in `PrintIn`, which joins the
 * subject and the message. A null subject is diverted to `PrintNull`.
 */
#include "foundation/utilities/qel_log.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/utilities/expand.h"

namespace ember {
namespace {

constexpr Color grey{0.5f, 0.5f, 0.5f};
constexpr Color warningYellow{1, 1, 0.5f};
constexpr Color lightRed{1, 0.5f, 0.5f};

}  // namespace

void _QelLog::Print(const LogValue& object, const LogValue& message) {
    PrintIn(Color::White(), object, message);
}

void _QelLog::PrintRed(const LogValue& object, const LogValue& message) {
    PrintIn({1, 0.2f, 0.2f}, object, message);
}

void _QelLog::PrintGreen(const LogValue& object, const LogValue& message) {
    PrintIn({0.2f, 1, 0.2f}, object, message);
}

void _QelLog::PrintBlue(const LogValue& object, const LogValue& message) {
    PrintIn({0, 0.5f, 1}, object, message);
}

void _QelLog::PrintYellow(const LogValue& object, const LogValue& message) {
    PrintIn({1, 0.92156863f, 0.015686275f}, object, message);
}

void _QelLog::PrintCyan(const LogValue& object, const LogValue& message) {
    PrintIn({0, 1, 1}, object, message);
}

void _QelLog::Warning(const LogValue& object, const LogValue& message) {
    // The prefixed subject is a new text and so never null: a null `object` still prints the
    // warning and its message.
    PrintIn(warningYellow, fmt::format("WARNING:  {0} ", object.text), message);
}

void _QelLog::Error(const LogValue& object, const LogValue& message) {
    PrintIn(lightRed, fmt::format("ERROR: {0} ", object.text), message);
}

std::string _QelLog::FormatType(const LogValue& object, Color color) {
    if (object.IsNull()) return {};
    // The type's name comes first in grey, so the number 5 reads "Integer5" once the tags are
    // rendered.
    return _Expand::AddColor(object.type, grey) + _Expand::AddColor(object.text, color);
}

std::string _QelLog::FormatMess(const LogValue& content, Color color) {
    // A null message is spelled out as "null", while an empty one leaves out the arrow as well.
    const std::string_view text = content.IsNull() ? std::string_view("null") : content.text;
    if (text.empty()) return {};
    return _Expand::AddColor("   <=  ", Color::White()) + _Expand::AddColor(text, color);
}

void _QelLog::PrintIn(Color color, const LogValue& object, const LogValue& message) {
    // The message is dropped here, and only the null notice is logged.
    if (object.IsNull()) return PrintNull("");
    Log::Info(FormatType(object, color) + FormatMess(message, color));
}

void _QelLog::PrintNull(std::string_view message) {
    Log::Info(FormatType(" is Null !", lightRed) + FormatMess(message, Color::White()));
}

}  // namespace ember
