#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/drawing/draw_list.h"
#include "engine/graphics/window/page_decoder.h"
#include "engine/graphics/window/surface.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace ember {

/// Carries out draw lists with OpenGL. A page becomes a texture once it is decoded, or when it is first drawn from.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    /// Draws over the whole window. It shows once it is presented.
    void Draw(const DrawList& list);
    void Present();
    /// Draws into a picture of the list's own size.
    Surface Capture(const DrawList& list);

    Vec2 OutputSize() const;
    /// Of the last list drawn.
    size_t DrawCalls() const { return drawCalls; }

    // For measuring against SDL alone.
    SDL_Renderer* Native() const { return renderer.get(); }
    /// Null for a solid colour, and for a page that cannot be loaded.
    SDL_Texture* TextureOf(Page page);

private:
    struct Destroy {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, Destroy>;
    struct PaintedTexture {
        Ref<PaintedPage> page;
        Texture texture;
    };

    void Draw(const DrawList::Batch& batch);
    Texture MakeTexture(int width, int height, int access) const;
    Texture Load(const std::string& file);
    SDL_Texture* Refresh(PaintedPage& page);

    PageDecoder decoder;
    std::unique_ptr<SDL_Renderer, Destroy> renderer;
    std::map<std::string, Texture> fileTextures;
    std::vector<PaintedTexture> paintedTextures;
    size_t drawCalls = 0;
};

}  // namespace ember
