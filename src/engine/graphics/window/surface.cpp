/*
 * Makes, decodes and frees pictures in memory, all as 32-bit ARGB, so that callers can copy or
 * upload pixels without asking for their format.
 */
#include "engine/graphics/window/surface.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace ember {

void FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface MakeSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) ThrowSdlError("make a picture");
    return surface;
}

Surface DecodeSurface(std::string_view file) {
    // SDL_TRUE has SDL_image close the stream, on failure too. The stream only points into `file`,
    // whose bytes must last until the decoding is done.
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

Surface LoadSurface(const std::string& path) {
    // The bytes that were read last until the end of this statement, which is enough because the
    // decoded picture has its own pixels.
    Surface picture = DecodeSurface(App<Content>().Read(path).value_or(""));
    if (!picture) Log::Error("Cannot load the picture " + path);
    return picture;
}

void ThrowSdlError(const std::string& attempt) {
    throw std::runtime_error("Cannot " + attempt + ": " + SDL_GetError());
}

}  // namespace ember
