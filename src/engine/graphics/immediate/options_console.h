#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/graphics/immediate/gui.h"
#include "engine/scene/component.h"

namespace ember {

/// The debug console, which lists options by category: `App<OptionsConsole>()`.
class OptionsConsole {
public:
    template <class T>
    struct Value {
        std::function<T()> get;
        std::function<void(T)> set;
    };
    struct Option {
        std::string category;
        std::string name;
        std::variant<Action, Value<int>, Value<bool>> control;
    };

    void AddAction(std::string category, std::string name, Action action);
    void AddInt(std::string category, std::string name, std::function<int()> get, std::function<void(int)> set);
    void AddBool(std::string category, std::string name, std::function<bool()> get, std::function<void(bool)> set);
    const std::vector<Option>& Options() const { return options; }

    /// Puts a "Debug" tab on the screen for the rest of the run, which unfolds the list.
    void Open();
    bool IsOpen() const { return host.IsAlive(); }

private:
    void Paint(Gui& gui);
    void PaintList(Gui& gui, float width, float row);
    static void PaintOption(Gui& gui, const Option& option, GuiRect rect);

    std::vector<Option> options;
    Ref<Component> host;
    bool unfolded = false;
    Vec2 scroll{0, 0};
    float listHeight = 0;
};

}  // namespace ember
