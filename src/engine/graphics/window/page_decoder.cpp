#include "engine/graphics/window/page_decoder.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace ember {
namespace {

/// Without smaller copies, art shown at a third of its size sparkles. More than two would mix neighbours on the page.
constexpr int smallerCopies = 2;

Surface Halved(SDL_Surface& picture) {
    Surface half = MakeSurface(std::max(1, picture.w / 2), std::max(1, picture.h / 2));
    SDL_SoftStretchLinear(&picture, nullptr, half.get(), nullptr);
    return half;
}

PagePixels Decode(const std::string& bytes) {
    PagePixels copies;
    Surface picture = DecodeSurface(bytes);
    if (!picture) return copies;
    SDL_PremultiplyAlpha(picture->w, picture->h, picture->format->format, picture->pixels, picture->pitch,
                         picture->format->format, picture->pixels, picture->pitch);
    copies.push_back(std::move(picture));
    for (int i = 0; i < smallerCopies; ++i) copies.push_back(Halved(*copies.back()));
    return copies;
}

std::string Read(const std::string& file) {
    return App<Content>().Read(file).value_or("");
}

}  // namespace

PageDecoder::PageDecoder() {
    IMG_Init(IMG_INIT_PNG);  // Its own first use would do this, but not safely from several threads.
    for (const std::string& file : App<Content>().List("atlases/")) {
        if (file.ends_with(".png")) pending[file] = std::async(std::launch::async, Decode, Read(file));
    }
}

std::optional<std::string> PageDecoder::FindReady() const {
    for (const auto& [file, pixels] : pending) {
        if (pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return file;
    }
    return std::nullopt;
}

PagePixels PageDecoder::Take(const std::string& file) {
    auto started = pending.extract(file);
    PagePixels pixels = started ? started.mapped().get() : Decode(Read(file));
    if (pixels.empty()) Log::Error("Cannot load the picture " + file);
    return pixels;
}

}  // namespace ember
