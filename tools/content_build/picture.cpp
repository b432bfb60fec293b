/*
 * Turns one SVG source into a PNG product with its placement. The text is parsed, and the size,
 * pivot and slice borders are read from its root element. The pixel size that follows goes to
 * rsvg-convert, which runs inside the callback given to the build's cache.
 */
#include "content_build/picture.h"

#include <fmt/core.h>

#include "content_build/command.h"

namespace ember::content_build {
namespace {

int PixelsAlong(const XmlElement& svg, float length) {
    float density = 1;
    svg.Read("data-density", density);
    const int pixels = Truncate<int>(std::round(length * density));
    // The length is tested by itself because a negative length and a negative density multiply to
    // a positive count, as -10 * -2 = 20.
    if (length <= 0 || pixels < 1 || pixels > Picture::maxSide) {
        svg.Fail(fmt::format("a picture needs a width and a height, of 1 to {} pixels each", Picture::maxSide));
    }
    return pixels;
}

void ReadPlacement(const XmlElement& svg, Picture& picture) {
    svg.Read("width", picture.size.x);
    svg.Read("height", picture.size.y);
    picture.pixels = {PixelsAlong(svg, picture.size.x), PixelsAlong(svg, picture.size.y)};

    Vec2 pivot = picture.size * 0.5f;
    svg.Read("data-pivot", pivot);
    // Turns a pivot measured from the top left into a share measured from the bottom left: (10, 5)
    // in a 40 by 20 picture becomes (0.25, 0.75). PixelsAlong has refused a zero size before this
    // divides by it.
    picture.pivot = {pivot.x / picture.size.x, 1 - pivot.y / picture.size.y};

    svg.Read("data-slice", picture.slice);
    const auto [left, top, right, bottom] = picture.slice;
    if (left + right > picture.size.x || top + bottom > picture.size.y) svg.Fail("the borders of data-slice overlap");
}

}  // namespace

Picture Picture::Render(const BuildContext& build, const std::string& path) {
    const std::string text = build.ReadSource(path);
    const XmlElement svg = XmlElement::Parse(text, "content/" + path);
    // Drops the first folder and the extension: "art/icons/money.svg" gives "icons/money".
    const size_t start = path.find('/') + 1;
    Picture picture{.name = path.substr(start, path.rfind('.') - start)};
    ReadPlacement(svg, picture);
    picture.png = build.Cached(text, ".png", [&](const std::string& file) {
        Command rsvg{"rsvg-convert", "-w", ToText(picture.pixels.x), "-h", ToText(picture.pixels.y)};
        rsvg.Add({"-o", file, build.SourceFile(path)}).Run(path, svg.line);
    });
    return picture;
}

}  // namespace ember::content_build
