#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace ember {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
};

/// Pixels in memory.
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A new, clear surface. Like the loaded ones, it holds ARGB words.
Surface MakeSurface(int width, int height);
/// The picture in the bytes of a PNG file; null when they are none. Any thread may call it.
Surface DecodeSurface(std::string_view file);
/// A mounted PNG; null, and logged, when it is missing or broken.
Surface LoadSurface(const std::string& path);

/// Throws `std::runtime_error` with SDL's reason for the last failure.
[[noreturn]] void ThrowSdlError(const std::string& attempt);

}  // namespace ember
