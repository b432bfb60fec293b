// Pictures that lie over words. A word may lie on a picture, but a badge laid on a word hides its letters.

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/tour/blemishes.h"
#include "driver/target.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/text/text.h"
#include "engine/graphics/view/canvas.h"
#include "engine/graphics/window/surface.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/ui.h"

namespace ember {
namespace {

/// A pixel this opaque or more hides the edge of a letter; below it lie soft shadows and glows.
constexpr float hidingAlpha = 0.125f;

/// The rectangle of the pixels of a picture that hide what is under them when it is drawn at an opacity, as shares of
/// the picture from the bottom left. Pages are read once a look; what was found in them is kept for the whole program.
class OpaqueParts {
public:
    Rect Of(Sprite sprite, float opacity) {
        const int least = static_cast<int>(std::ceil(hidingAlpha * 255 / opacity));
        const std::string key = fmt::format("{}/{}@{}", *sprite->page, sprite->name, least);
        auto found = known.find(key);
        if (found == known.end()) found = known.emplace(key, Measure(sprite, least)).first;
        return found->second;
    }

    void ForgetPages() { pages.clear(); }

private:
    Rect Measure(Sprite sprite, int least) {
        Surface& page = pages[sprite->page];
        if (!page) page = LoadSurface(*sprite->page);
        const Vec2 size(page->w, page->h);
        const glm::ivec2 from(glm::round(sprite->uv.min * size));
        const glm::ivec2 to(glm::round(sprite->uv.max * size));
        glm::ivec2 low = to;
        glm::ivec2 high = from;
        for (int y = from.y; y < to.y; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const std::byte*>(page->pixels) +
                                                                static_cast<ptrdiff_t>(y) * page->pitch);
            for (int x = from.x; x < to.x; ++x) {
                if (static_cast<int>(row[x] >> 24) < least) continue;
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x + 1, y + 1));
            }
        }
        if (high.x <= low.x) return {};
        const Vec2 span(to - from);
        // The page runs from the top down, a share from the bottom up.
        return {{(low.x - from.x) / span.x, (to.y - high.y) / span.y},
                {(high.x - from.x) / span.x, (to.y - low.y) / span.y}};
    }

    std::map<std::string, Rect> known;
    std::map<const std::string*, Surface> pages;
};

OpaqueParts& Opaque() {
    static OpaqueParts parts;
    return parts;
}

Rect Clipped(const Rect& rect, const std::optional<Rect>& clip) {
    return clip ? rect.Intersection(*clip) : rect;
}

float Opacity(const Graphic& graphic, const DrawState& state) {
    return graphic.color.a * state.alpha;
}

/// In the world. A stretchable picture is taken whole: its borders keep their size, so shares do not carry over.
Rect HidingRect(const Image& image, const DrawState& state) {
    const Sprite sprite = image.Shown();
    const Rect whole = image.PictureRect(state.rect);
    const auto& [left, top, right, bottom] = sprite->slice;
    if (left + top + right + bottom > 0) return state.world.Bounds(whole);
    const Rect share = Opaque().Of(sprite, Opacity(image, state));
    if (share.IsEmpty()) return {};
    return state.world.Bounds({whole.min + whole.Size() * share.min, whole.min + whole.Size() * share.max});
}

bool IsDrawn(const Graphic& graphic, const DrawState& state) {
    return Opacity(graphic, state) > 0 && graphic.GetNode().GetInParents<Canvas>();
}

/// Light that is added shows the letters under it, and a picture may be drawn with nothing yet to show.
bool HidesAnything(const Image& image) {
    return image.Shown() && !image.additive && (image.fillMode == FillMode::None || image.fillAmount > 0);
}

/// A text that has been drawn, as the pictures drawn after it find it.
struct Word {
    const Text* text;
    const UI* panel;
    /// In the world.
    Rect box;
    std::vector<Rect> letters;
};

Word WordOf(const Text& text, const DrawState& state, const std::optional<Rect>& clip) {
    Word word{&text, text.GetNode().GetInParents<UI>(), Clipped(state.world.Bounds(state.rect), clip), {}};
    for (const Rect& letter : text.LetterBoxes()) {
        const Rect shown = Clipped(state.world.Bounds(letter), clip);
        if (!shown.IsEmpty()) word.letters.push_back(shown);
    }
    return word;
}

/// A picture over the whole of a text veils it, as the cover of a locked card does; an opaque one hides it.
bool Veils(const Rect& picture, const Word& word) {
    const float margin = slack / pixelsPerUnit;
    return picture.min.x <= word.box.min.x + margin && picture.min.y <= word.box.min.y + margin &&
           picture.max.x >= word.box.max.x - margin && picture.max.y >= word.box.max.y - margin;
}

}  // namespace

bool Hides(const Rect& over, const Rect& letter) {
    return over.Overlaps(letter.Grown(-slack / pixelsPerUnit));
}

std::vector<std::string> FindCoveredLetters() {
    std::vector<std::string> found;
    std::vector<Word> words;
    DrawPass pass;
    for (const DrawPass::Item& item : pass.Order(App<Scene>().Root())) {
        if (!IsDrawn(*item.graphic, item.state)) continue;
        if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            if (!text->GetText().empty()) words.push_back(WordOf(*text, item.state, item.clip));
            continue;
        }
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (!image || !HidesAnything(*image)) continue;
        const Rect picture = Clipped(HidingRect(*image, item.state), item.clip);
        if (picture.IsEmpty()) continue;
        const UI* panel = image->GetNode().GetInParents<UI>();
        const bool isOpaque = Opacity(*image, item.state) >= 1;
        std::erase_if(words, [&](const Word& word) {
            if (word.panel != panel || !picture.Overlaps(word.box)) return false;
            if (Veils(picture, word)) return isOpaque;
            if (std::ranges::any_of(word.letters, [&](const Rect& letter) { return Hides(picture, letter); })) {
                found.push_back(fmt::format("{} \"{}\" lies under {} of {}", PathOf(word.text->GetNode()),
                                            word.text->PlainText(), image->Shown()->name, PathOf(image->GetNode())));
            }
            return false;
        });
    }
    Opaque().ForgetPages();
    return found;
}

}  // namespace ember
