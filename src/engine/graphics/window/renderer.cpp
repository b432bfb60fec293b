/*
 * Draws batches of triangles through SDL's OpenGL renderer, either to the window or into a picture
 * in memory. Before a batch is drawn, its page is turned into a texture: a page from a file is
 * taken from the decoder once and then kept, while a painted page is plain opacity in memory whose
 * changed rows are sent again before use. Textures and blending both work with premultiplied
 * colour, so the two must change together. Presenting shows what was drawn and then uploads at
 * most one decoded page.
 */
#include "engine/graphics/window/renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>

namespace ember {
namespace {

constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;

// The result is source + target * (1 - source alpha), for colour and alpha alike. A half covered
// white pixel is stored as 0x80808080 and adds its 0x80 as it is; ordinary alpha blending would
// multiply it by its alpha again and darken the edges.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Looks the function up by its own name and gives it the type from its declaration. The pointer is
// fetched at the point of use, while SDL's context is current.
#define GL_FUNCTION(name) reinterpret_cast<decltype(&(name))>(SDL_GL_GetProcAddress(#name))

/// Replaces the texture's storage, since SDL has no call for smaller copies. Only the nearest copy is sampled, and the
/// bias keeps that from blurring.
void Upload(SDL_Texture* texture, const PagePixels& copies) {
    const int levels = static_cast<int>(copies.size());
    // The GL calls below act on whatever texture is bound, so nothing may be set or uploaded
    // before this succeeds.
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) ThrowSdlError("fill a texture");
    const auto set = GL_FUNCTION(glTexParameterf);
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(levels - 1));
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.55f);

    const auto upload = GL_FUNCTION(glTexImage2D);
    // Zero makes GL take each row to be as long as the picture is wide. SDL sets a row length for
    // its own uploads, and a leftover value would skew the copies. Four bytes a pixel leave no
    // padding between the rows.
    GL_FUNCTION(glPixelStorei)(GL_UNPACK_ROW_LENGTH, 0);
    for (int level = 0; level < levels; ++level) {
        const Surface& picture = copies[level];
        // ARGB words lie in memory as B, G, R, A on a little-endian machine, which is what GL_BGRA
        // with bytes reads.
        upload(GL_TEXTURE_2D, level, GL_RGBA8, picture->w, picture->h, 0, GL_BGRA, GL_UNSIGNED_BYTE, picture->pixels);
    }
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

void Renderer::Destroy::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Renderer::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

// SDL reads the driver and batching hints when it creates the renderer, so they are set first. The
// scale quality is read as each texture is made.
Renderer::Renderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    if (!renderer || SDL_SetRenderDrawBlendMode(Native(), PremultipliedBlend()) != 0) ThrowSdlError("start OpenGL");
}

// The clear covers the whole target even if an earlier batch left a clip rectangle behind, since
// SDL ignores the clip when clearing.
void Renderer::Draw(const DrawList& list) {
    SDL_SetRenderDrawColor(Native(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(Native());
    for (const DrawList::Batch& batch : list.Batches()) Draw(batch);
    drawCalls = list.Batches().size();
}

void Renderer::Draw(const DrawList::Batch& batch) {
    static_assert(sizeof(DrawList::PixelVertex) == sizeof(SDL_Vertex));
    SDL_Texture* texture = TextureOf(batch.page);
    // No texture has two meanings. A batch without a page is a solid colour and is still drawn,
    // but one whose file could not be loaded is skipped, or its triangles would appear as plain
    // blocks.
    if (!texture && batch.page.file) return;

    const glm::ivec2 corner(batch.clip.min);
    const glm::ivec2 size(batch.clip.Size());
    const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
    SDL_RenderSetClipRect(Native(), &clip);
    SDL_RenderGeometry(Native(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
}

// The texture that is returned here is not needed; the call is made for the entry it leaves in
// `fileTextures`.
void Renderer::Present() {
    SDL_RenderPresent(Native());
    // One page a frame, so that all are in place before the screens that need them.
    if (const auto file = decoder.FindReady()) TextureOf({&*file});
}

// The pixels are read while the texture is still the target, and the target is put back before a
// failure is thrown, so that later frames go to the window again. This also replaces the number
// that `DrawCalls` gives.
Surface Renderer::Capture(const DrawList& list) {
    const glm::ivec2 size(list.PixelSize());
    const Texture target = MakeTexture(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
    Surface picture = MakeSurface(size.x, size.y);

    SDL_SetRenderTarget(Native(), target.get());
    Draw(list);
    const int result = SDL_RenderReadPixels(Native(), nullptr, pixelFormat, picture->pixels, picture->pitch);
    SDL_SetRenderTarget(Native(), nullptr);
    if (result != 0) ThrowSdlError("read the picture back");
    return picture;
}

Vec2 Renderer::OutputSize() const {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(Native(), &size.x, &size.y);
    return size;
}

SDL_Texture* Renderer::TextureOf(Page page) {
    if (page.painted) return Refresh(*page.painted);
    if (!page.file) return nullptr;
    // A page that cannot be loaded keeps its null entry, so it is tried once and not again in
    // every frame.
    const auto [entry, isNew] = fileTextures.try_emplace(*page.file);
    if (isNew) entry->second = Load(*page.file);
    return entry->second.get();
}

Renderer::Texture Renderer::MakeTexture(int width, int height, int access) const {
    Texture texture(SDL_CreateTexture(Native(), pixelFormat, access, width, height));
    if (!texture) ThrowSdlError("make a texture");
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
    return texture;
}

Renderer::Texture Renderer::Load(const std::string& file) {
    const PagePixels copies = decoder.Take(file);
    if (copies.empty()) return nullptr;
    // Made at its full size, it would be allocated and cleared twice.
    Texture texture = MakeTexture(1, 1, SDL_TEXTUREACCESS_STATIC);
    Upload(texture.get(), copies);
    return texture;
}

// Textures whose page is gone are dropped first, since such a `Ref` turns false. The pointer given
// back belongs to `paintedTextures` and holds until the page is gone and another refresh runs.
SDL_Texture* Renderer::Refresh(PaintedPage& page) {
    std::erase_if(paintedTextures, [](const PaintedTexture& painted) { return !painted.page; });
    auto painted = std::ranges::find(paintedTextures, Ref(page), &PaintedTexture::page);
    if (painted == paintedTextures.end()) {
        painted =
            paintedTextures.insert(painted, {page, MakeTexture(page.width, page.height, SDL_TEXTUREACCESS_STATIC)});
        // A new texture has no defined contents, so every row has to be sent, whatever had changed
        // before.
        page.MarkChanged(0, page.height);
    }
    if (page.changedFirst < page.changedEnd) {
        const SDL_Rect rows{0, page.changedFirst, page.width, page.changedEnd - page.changedFirst};
        // Opacity is one byte a pixel without gaps between rows. On a page 256 wide, rows 10 up to
        // but not including 14 start at byte 2560 and take 1024 bytes.
        const auto opacity = std::span(page.opacity).subspan(size_t(rows.y) * rows.w, size_t(rows.h) * rows.w);
        std::vector<Uint32> pixels(opacity.size());
        // Copies the opacity into all four channels, which is white premultiplied by it: 0x80
        // becomes 0x80808080.
        std::ranges::transform(opacity, pixels.begin(), [](uint8_t value) { return value * 0x01010101u; });
        SDL_UpdateTexture(painted->texture.get(), &rows, pixels.data(), rows.w * static_cast<int>(sizeof(Uint32)));
        // Makes the range empty, so the next batch from this page uploads nothing unless it has
        // been painted on again.
        page.changedFirst = page.changedEnd;
    }
    return painted->texture.get();
}

}  // namespace ember
