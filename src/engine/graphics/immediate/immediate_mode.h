#pragma once

#include <deque>
#include <memory>
#include <span>

#include "engine/graphics/immediate/gui.h"
#include "engine/scene/component.h"

namespace ember {

class DrawList;

/// Debug drawing over everything else, on Dear ImGui: `App<ImmediateMode>()`.
///
/// A pass runs at the end of every frame in which a painter is running, drawn or not, so that scripts can tap it.
class ImmediateMode {
public:
    using Painter = std::function<void(Gui&)>;
    enum class Key { Backspace, Enter };

    ImmediateMode();
    ~ImmediateMode();

    /// Has `painter` called in every pass while `owner` is running. Call it once, when the owner is created.
    void Add(Component& owner, Painter painter);

    // Input, from whoever feeds the widgets. Screen points count from the bottom left.

    /// Tell it of every move, press and release of the primary pointer.
    void SetPointer(Vec2 screenPoint, bool down);
    /// Notches of the wheel; up is positive.
    void Scroll(float notches);
    void Type(std::string_view text);
    void Press(Key key);
    /// A press or a turn of the wheel here is not for the widgets underneath.
    bool Covers(Vec2 screenPoint) const;
    bool WantsText() const;

    std::span<const GuiItem> Items() const { return gui.items; }

    void RunPass();
    /// Adds what the last pass drew.
    void Draw(DrawList& list);

private:
    class Context;
    struct Client {
        Ref<Component> owner;
        Painter painter;
    };

    std::deque<Client> clients;
    Gui gui;
    /// There only while a painter is running.
    std::unique_ptr<Context> context;
};

}  // namespace ember
