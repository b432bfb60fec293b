/*
 * Feeds input to Dear ImGui, lets the running painters draw one pass, and turns that pass's
 * triangles into meshes on a draw list. Pointer and key changes queue in the context and reach
 * ImGui step by step, while wheel turns and characters go straight in. BeginPass, the painters and
 * EndPass must run in that order, and Draw reads what the last EndPass rendered. The context lives
 * only while a painter runs; without it, input is dropped.
 */
#include "engine/graphics/immediate/immediate_mode.h"

#include <imgui.h>

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/graphics/drawing/draw_list.h"

namespace ember {

/// ImGui's state, and the input that waits for it. ImGui looks at its input once a pass, so changes take turns.
class ImmediateMode::Context {
public:
    // BakeFont works on ImGui's current context, so the members must stay declared in this order,
    // with the context created first.
    Context() : imgui(ImGui::CreateContext()), font(BakeFont()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DeltaTime = Time::frameLength;
        // Draw casts this id back to a page, so the font must keep its address as long as the
        // context lives.
        io.Fonts->SetTexID(&font);
        io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::Backspace);
        io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Key::Enter);
    }
    ~Context() { ImGui::DestroyContext(imgui); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // An unchanged button makes it a move, which replaces a move waiting just before it. Two
    // moves, a press and a release leave three entries: the second move, the press and the
    // release.
    void MovePointer(Vec2 point, bool down) {
        const bool isMove = down == std::exchange(pointerDown, down);
        if (isMove && !pointers.empty() && pointers.back().isMove) pointers.pop_back();
        pointers.push_back({point, down, isMove});
    }

    void BeginPass(Vec2 screenSize) {
        ImGui::GetIO().DisplaySize = {screenSize.x, screenSize.y};
        FeedPointer(screenSize);
        FeedKeys();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("screen", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
        // Passing false replaces the window's own clip rectangle instead of narrowing it, so
        // painters can reach the whole screen.
        ImGui::PushClipRect({0, 0}, ImGui::GetIO().DisplaySize, false);
    }

    void EndPass() {
        ImGui::PopClipRect();
        ImGui::End();
        ImGui::Render();
    }

    // Gives each index its own vertex, so a quad of 4 vertices and 6 indices becomes 6 vertices
    // numbered from 0 to 5. The buffers then hold just this command's part of the source.
    void Draw(DrawList& list, const ImDrawList& source, const ImDrawCmd& command) {
        vertices.clear();
        indices.clear();
        for (const ImDrawIdx index : std::span(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
            const ImDrawVert& vertex = source.VtxBuffer[index];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(
                {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
        }
        const ImVec4& clip = command.ClipRect;
        list.projection =
            DrawList::Projection{{}, {{0, 0}, list.PixelSize()}}.Within({{clip.x, clip.y}, {clip.z, clip.w}});
        list.AddMesh({.painted = static_cast<PaintedPage*>(command.TextureId)}, {}, vertices, indices);
    }

    std::deque<Key> keys;

private:
    struct Pointer {
        Vec2 point;
        bool down;
        bool isMove;
    };

    /// For number fields, and for the white dot that ImGui fills shapes with.
    static PaintedPage BakeFont() {
        ImFontConfig config;
        config.SizePixels = 26;
        ImGui::GetIO().Fonts->AddFontDefault(&config);
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        PaintedPage page(width, height);
        std::copy_n(pixels, page.opacity.size(), page.opacity.begin());
        return page;
    }

    // With nothing queued, ImGui keeps the last position and button. A move with the button down
    // is not skipped, so a drag reaches its end point before the release.
    void FeedPointer(Vec2 screenSize) {
        if (pointers.empty()) return;
        // A move that a press or release follows at once must not cost that a pass.
        if (pointers.size() > 1 && pointers[0].isMove && !pointers[0].down) pointers.pop_front();
        // ImGui counts from the top: on a screen 1080 high, a point at 1000 becomes 80.
        ImGui::GetIO().MousePos = {pointers[0].point.x, screenSize.y - pointers[0].point.y};
        ImGui::GetIO().MouseDown[0] = pointers[0].down;
        pointers.pop_front();
    }

    /// A key is down for one pass and up for the next.
    void FeedKeys() {
        bool* down = ImGui::GetIO().KeysDown;
        if (heldKey) {
            down[static_cast<int>(*std::exchange(heldKey, std::nullopt))] = false;
        } else if (!keys.empty() && ImGui::GetIO().InputQueueCharacters.empty()) {
            // Waits while typed characters are still queued, so that Enter comes a pass after the
            // digits it is meant to confirm.
            heldKey = keys.front();
            keys.pop_front();
            down[static_cast<int>(*heldKey)] = true;
        }
    }

    ImGuiContext* imgui;
    PaintedPage font;
    std::deque<Pointer> pointers;
    bool pointerDown = false;
    std::optional<Key> heldKey;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

ImmediateMode::ImmediateMode() = default;
ImmediateMode::~ImmediateMode() = default;

void ImmediateMode::Add(Component& owner, Painter painter) {
    clients.push_back({owner, std::move(painter)});
}

void ImmediateMode::SetPointer(Vec2 screenPoint, bool down) {
    if (context) context->MovePointer(screenPoint, down);
}

void ImmediateMode::Scroll(float notches) {
    if (context) ImGui::GetIO().MouseWheel += notches;
}

void ImmediateMode::Type(std::string_view text) {
    // The copy adds the terminating null that ImGui looks for and a view may lack.
    if (context) ImGui::GetIO().AddInputCharactersUTF8(std::string(text).c_str());
}

void ImmediateMode::Press(Key key) {
    if (context) context->keys.push_back(key);
}

bool ImmediateMode::Covers(Vec2 screenPoint) const {
    return std::ranges::any_of(
        gui.items, [&](const GuiItem& item) { return item.takesPointer && item.rect.Contains(screenPoint); });
}

bool ImmediateMode::WantsText() const {
    return context && ImGui::GetIO().WantTextInput;
}

void ImmediateMode::RunPass() {
    const auto isRunning = [](const Client& client) { return client.owner && client.owner->IsRunning(); };
    std::erase_if(clients, [](const Client& client) { return !client.owner.IsAlive(); });
    // Comes before the early return, so that Covers and Items report no controls once the last
    // painter has stopped.
    gui.items.clear();
    if (std::ranges::none_of(clients, isRunning)) return context.reset();

    if (!context) context = std::make_unique<Context>();
    context->BeginPass(gui.ScreenSize());
    // By index, since a painter may add another.
    for (size_t i = 0; i < clients.size(); ++i) {
        // Asked right before each call, since an earlier painter may have stopped this owner. A
        // deque leaves its elements in place when one is appended, so a painter can add another
        // while it runs.
        if (isRunning(clients[i])) clients[i].painter(gui);
    }
    context->EndPass();
}

void ImmediateMode::Draw(DrawList& list) {
    const ImDrawData* data = context ? ImGui::GetDrawData() : nullptr;
    if (!data) return;
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) context->Draw(list, *source, command);
    }
}

}  // namespace ember
