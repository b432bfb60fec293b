/*
 * Runs a script of text commands against a `Driver` and writes one line of JSON for each.
 * `RunScript` strips comments and blanks, `Answer` turns the outcome or the exception into an
 * object, and `Run` looks the command up in the `commands` table, checks the number of its
 * arguments and calls its handler. Handlers that act answer null; those that ask return a value.
 * The words of a command are views into its line, which must therefore outlive the handler's call.
 */
#include "playtest/commands.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <istream>
#include <ostream>

#include "driver/driver.h"
#include "engine/core/lifetime.h"
#include "engine/core/type_name.h"
#include "engine/graphics/text/text.h"
#include "engine/graphics/view/view.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

using Value = nlohmann::ordered_json;

/// The words of a line after its command.
struct Arguments {
    // Unchecked. `Run` has compared the count with the table's limits before a handler indexes the
    // words.
    std::string_view operator[](size_t index) const { return words[index]; }
    size_t Count() const { return words.size(); }

    float Number(size_t index) const {
        const auto number = ParseNumber<float>(words[index]);
        // Infinity and NaN are refused too, as they would make no sense as a time or a point.
        if (!number || !std::isfinite(*number) || *number < 0) {
            throw DriverError(fmt::format("'{}' is not a number from 0 up", words[index]));
        }
        return *number;
    }
    // Takes two words, so `drag` reads its points at 0 and 2.
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
    /// All of them, with the blanks between.
    std::string Whole() const { return {words.front().begin(), words.back().end()}; }

    // All are views into one line, in order; `Whole` relies on it to span from the first to the
    // last, and needs at least one.
    std::vector<std::string_view> words;
};

/// Left, top, width and height in window pixels.
Value WindowRect(const Node& node) {
    const View& view = App<View>();
    const Rect rect{view.WorldToScreen(node.WorldRect().min), view.WorldToScreen(node.WorldRect().max)};
    // Screen y grows upwards here, and the answer's grows downwards. In a view 1000 high, a
    // rectangle from y 700 to 900 has its top at 1000 - 900 = 100 and a height of 200.
    return {std::lround(rect.min.x), std::lround(view.PixelSize().y - rect.max.y), std::lround(rect.Size().x),
            std::lround(rect.Size().y)};
}

// Describes a node and, recursively, its shown children. The starting node itself is not tested,
// but since `IsShown` looks at the ancestors too, a hidden one is listed without children. Keys
// with nothing to tell are left out.
Value Tree(const Node& node) {
    Value entry{{"id", node.id}, {"rect", WindowRect(node)}};
    for (const auto& component : node.Components()) {
        const Component& held = *component;
        // `typeid` of the reference gives the component's actual class, not the base.
        entry["components"].push_back(TypeName(typeid(held)));
    }
    if (const Text* text = node.Get<Text>(); text && text->IsEnabled()) {
        entry["text"] = text->PlainText();
        if (text->Overflows()) entry["overflows"] = true;
    }
    for (const auto& child : node.Children()) {
        if (IsShown(*child)) entry["children"].push_back(Tree(*child));
    }
    return entry;
}

Value Events(Driver& driver, const Arguments&) {
    // An explicit array, so that no events answer [] and not null.
    Value events = Value::array();
    for (const Driver::Event& event : driver.Events()) {
        // The driver's JSON type is not this one, so the parameters cross over as text.
        events.push_back({{"name", event.name}, {"params", Value::parse(event.params.Dump())}});
    }
    return events;
}

Value Stats(Driver& driver, const Arguments&) {
    const Driver::Stats stats = driver.GetStats();
    return {{"nodes", stats.nodes}, {"listeners", stats.listeners}, {"drawCalls", stats.drawCalls}};
}

// A row of the command table. `fewest` and `most` are what makes the handlers' indexing valid, so
// they must change along with the handler.
struct Command {
    std::string_view name;
    std::string_view usage;
    size_t fewest;
    size_t most;
    /// One of the two is set.
    void (*act)(Driver&, const Arguments&);
    Value (*ask)(Driver&, const Arguments&);
};

// As an upper limit it admits any number of words, for a text or a file name with blanks in it.
constexpr size_t any = SIZE_MAX;
using Args = const Arguments&;

// Rows that end after `act` leave `ask` null, and those that ask give a null `act`; `Run` tells
// them apart by `ask`. The optional arguments are told by `Count`, as with `tap`: one word is a
// target, two are a point.
constexpr Command commands[] = {
    {"wait", "SECONDS", 1, 1, [](Driver& d, Args a) { d.Wait(a.Number(0)); }},
    {"until", "TARGET [SECONDS]", 1, 2,
     [](Driver& d, Args a) { a.Count() == 1 ? d.Until(a[0]) : d.Until(a[0], a.Number(1)); }},
    {"tap", "TARGET, or tap X Y", 1, 2, [](Driver& d, Args a) { a.Count() == 1 ? d.Tap(a[0]) : d.Tap(a.Point(0)); }},
    {"drag", "X1 Y1 X2 Y2", 4, 4, [](Driver& d, Args a) { d.Drag(a.Point(0), a.Point(2)); }},
    {"type", "TEXT", 1, any, [](Driver& d, Args a) { d.Type(a.Whole()); }},
    {"shot", "FILE.png", 1, any, [](Driver& d, Args a) { d.Shot(a.Whole()); }},
    {"option", "NAME [VALUE]", 1, 2, [](Driver& d, Args a) { a.Count() == 1 ? d.Option(a[0]) : d.Option(a[0], a[1]); }},
    {"autoplay", "SECONDS", 1, 1, [](Driver& d, Args a) { d.Autoplay(a.Number(0)); }},
    {"restart", "[SECONDS]", 0, 1,
     [](Driver& d, Args a) { d.Restart(a.Count() == 0 ? 0 : Truncate<int32_t>(a.Number(0))); }},
    {"text", "TARGET", 1, 1, nullptr, [](Driver& d, Args a) -> Value { return d.TextOf(a[0]); }},
    {"shown", "TARGET", 1, 1, nullptr, [](Driver& d, Args a) -> Value { return d.Shown(a[0]); }},
    {"tree", "[TARGET]", 0, 1, nullptr,
     [](Driver& d, Args a) { return Tree(a.Count() == 0 ? App<Scene>().Root() : d.Find<Node>(a[0])); }},
    {"state", "", 0, 0, nullptr, [](Driver& d, Args) { return Value::parse(d.State()); }},
    {"events", "", 0, 0, nullptr, Events},
    {"stats", "", 0, 0, nullptr, Stats},
};

Value Run(Driver& driver, std::string_view line) {
    const std::string_view name = TakeWord(line);
    const Command* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw DriverError(fmt::format("there is no command '{}'", name));

    Arguments arguments;
    // `TakeWord` shortens `line` as it goes, and an empty word marks its end.
    for (std::string_view word; !(word = TakeWord(line)).empty();) arguments.words.push_back(word);
    if (arguments.Count() < command->fewest || arguments.Count() > command->most) {
        throw DriverError(fmt::format("usage: {} {}", name, command->usage));
    }
    if (command->ask) return command->ask(driver, arguments);
    command->act(driver, arguments);
    return nullptr;
}

// Catches every standard exception and not just `DriverError`, so a failed command becomes an
// answer and the script can go on.
Value Answer(Driver& driver, std::string_view line) {
    try {
        const Value value = Run(driver, line);
        return {{"ok", true}, {"value", value}};
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

// Returns whether all the commands that ran succeeded; a script without commands succeeds.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers, bool stopsAtFailure) {
    bool succeeded = true;
    // The check comes before `getline`, so after a stopping failure no further line is taken from
    // the stream.
    for (std::string line; (succeeded || !stopsAtFailure) && std::getline(script, line);) {
        // Without a '#', `find` gives `npos` and the whole line stays. A '#' starts a comment
        // anywhere, so no argument can contain one.
        const std::string_view command = Trim(std::string_view(line).substr(0, line.find('#')));
        if (command.empty()) continue;
        const Value answer = Answer(driver, command);
        succeeded = succeeded && answer["ok"] == true;
        // Bytes that are not valid UTF-8 are replaced, since `dump` would otherwise throw, outside
        // the `try` in `Answer`. Line breaks within strings are escaped, which keeps an answer on
        // one line, and the flush lets a waiting reader have it before the next command runs.
        answers << answer.dump(-1, ' ', false, Value::error_handler_t::replace) << '\n' << std::flush;
    }
    return succeeded;
}

}  // namespace ember
