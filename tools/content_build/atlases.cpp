#include <SDL_image.h>
#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <span>

#include "content_build/picture.h"
#include "content_build/steps.h"
#include "engine/graphics/window/surface.h"

namespace ember::content_build {
namespace {

constexpr int maxPageSide = 4096;
/// A pixel of the smallest mipmap covers this many each way. Pictures lie on that grid, inside a margin as wide that
/// repeats their edges, so that no mipmap mixes two of them.
constexpr int grid = 4;

struct Placed {
    const Picture* picture;
    glm::ivec2 at;
};

struct Page {
    std::string name;
    glm::ivec2 size{0, 0};
    std::vector<Placed> pictures;
};

/// What is drawn together shares an atlas, and so a draw call. A backdrop is large and seldom shown, and stays alone.
std::string AtlasOf(const Picture& picture) {
    const std::string folder = picture.name.substr(0, picture.name.find('/'));
    if (folder == "backdrops") return Replace(picture.name, "/", "-");
    return folder == "swords" || folder == "creatures" || folder == "fx" ? "battle" : "interface";
}

/// The picture and its margins, in grid cells.
glm::ivec2 CellsOf(const Picture& picture) {
    return (picture.pixels + (grid - 1)) / grid + 2;
}

/// Fills one page from `waiting`, and leaves there what did not fit.
Page FillPage(std::string name, std::vector<const Picture*>& waiting) {
    constexpr int side = maxPageSide / grid;
    std::vector<stbrp_rect> rects;
    for (const Picture* picture : waiting) rects.push_back({.w = CellsOf(*picture).x, .h = CellsOf(*picture).y});
    std::vector<stbrp_node> nodes(side);
    stbrp_context packer;
    stbrp_init_target(&packer, side, side, nodes.data(), side);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

    Page page{std::move(name)};
    for (size_t i = 0; i < rects.size(); ++i) {
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) continue;
        page.pictures.push_back({std::exchange(waiting[i], nullptr), glm::ivec2{rect.x + 1, rect.y + 1} * grid});
        page.size = {std::max(page.size.x, (rect.x + rect.w) * grid), std::max(page.size.y, (rect.y + rect.h) * grid)};
    }
    std::erase(waiting, nullptr);
    return page;
}

std::vector<Page> Pack(const std::vector<Picture>& pictures) {
    std::map<std::string, std::vector<const Picture*>> atlases;
    for (const Picture& picture : pictures) atlases[AtlasOf(picture)].push_back(&picture);
    std::vector<Page> pages;
    for (auto& [name, waiting] : atlases) {
        for (int n = 1; !waiting.empty(); ++n) pages.push_back(FillPage(fmt::format("{}-{}", name, n), waiting));
    }
    return pages;
}

std::span<uint32_t> Row(const SDL_Surface& surface, int y) {
    auto* start = static_cast<std::byte*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    return {reinterpret_cast<uint32_t*>(start), static_cast<size_t>(surface.w)};
}

void Stamp(const Placed& placed, const SDL_Surface& page) {
    const Picture& picture = *placed.picture;
    const Surface loaded(IMG_Load(picture.png.file.c_str()));
    const Surface source(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), page.format->format, 0) : nullptr);
    if (!source || glm::ivec2{source->w, source->h} != picture.pixels) ThrowSdlError("read " + picture.png.file);

    const glm::ivec2 cell = CellsOf(picture) * grid;
    for (int y = -grid; y < cell.y - grid; ++y) {
        const auto from = Row(*source, std::clamp(y, 0, source->h - 1));
        const auto to = Row(page, placed.at.y + y).subspan(placed.at.x - grid, cell.x);
        const auto inside = std::fill_n(to.begin(), grid, from.front());
        std::fill(std::copy(from.begin(), from.end(), inside), to.end(), from.back());
    }
}

Product Paint(const BuildContext& build, const Page& page) {
    std::string inputs;
    for (const auto& [picture, at] : page.pictures)
        inputs += fmt::format("{} {} {}\n", picture->png.digest, at.x, at.y);
    return build.Cached(inputs, ".png", [&](const std::string& file) {
        const Surface surface = MakeSurface(page.size.x, page.size.y);
        for (const Placed& placed : page.pictures) Stamp(placed, *surface);
        if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("write " + file);
    });
}

std::string Index(const Page& page, const std::string& image) {
    std::string xml = fmt::format("<atlas image=\"{}\" size=\"{} {}\">\n", image, page.size.x, page.size.y);
    for (const auto& [picture, at] : page.pictures) {
        const auto& [name, size, pivot, slice, pixels, png] = *picture;
        xml += fmt::format(R"(  <sprite name="{}" at="{} {}" pixels="{} {}" size="{} {}")", name, at.x, at.y, pixels.x,
                           pixels.y, size.x, size.y);
        xml += fmt::format(" pivot=\"{} {}\" slice=\"{} {} {} {}\"/>\n", pivot.x, pivot.y, slice.left, slice.top,
                           slice.right, slice.bottom);
    }
    return xml + "</atlas>\n";
}

void AddPage(BuildContext& build, const Page& page) {
    const Product png = Paint(build, page);
    // Textures are kept by path, so a page that an update has changed must not keep its old one.
    const std::string image = fmt::format("atlases/{}-{:.8}.png", page.name, png.digest);
    const std::string index = Index(page, image);
    build.Add(image, png);
    build.Add("atlases/" + page.name + ".xml",
              build.Cached(index, ".xml", [&](const std::string& file) { WriteIfChanged(file, index); }));
}

}  // namespace

void BuildAtlases(BuildContext& build) {
    const std::vector<std::string> paths = build.Sources("art/", ".svg");
    std::vector<Picture> pictures(paths.size());
    build.InParallel(paths.size(), [&](size_t index) { pictures[index] = Picture::Render(build, paths[index]); });
    if (!build.Mistakes().empty()) return;

    IMG_Init(IMG_INIT_PNG);  // Its first use would do this, but not safely from several threads.
    const std::vector<Page> pages = Pack(pictures);
    build.InParallel(pages.size(), [&](size_t index) { AddPage(build, pages[index]); });
}

}  // namespace ember::content_build
