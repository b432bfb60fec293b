#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/text/font.h"
#include "engine/storage/mapped_file.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace ember {

/// A glyph's opacity, row by row from the top.
struct GlyphPicture {
    glm::ivec2 size{0, 0};
    /// Of its top left corner from the pen, with y up.
    glm::ivec2 offset{0, 0};
    std::vector<uint8_t> opacity;
};

/// One face of an installed font. Its measures are shares of the font size, and so hold at any size.
class Typeface {
public:
    /// The bold face for the player's language, valid for the whole run.
    /// Throws `std::runtime_error` when the system has no font at all.
    static Typeface& Get(Font font);

    Typeface(const std::string& file, int index);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Has(char32_t code) const;
    /// From the start of `code` to the start of the `next` letter, or to its own end when that is 0.
    float Advance(char32_t code, char32_t next);
    /// The letter at that size in pixels; with an `outline`, the band that reaches so many pixels around it.
    GlyphPicture Paint(char32_t code, int size, int outline);

private:
    int Measure(char32_t code, char32_t next);
    void Select(int size, int outline);

    /// FreeType seeks for every letter, which through a stream costs more than the letter itself.
    MappedFile contents;
    _TTF_Font* font = nullptr;
    int selectedSize = 0;
    std::unordered_map<uint64_t, float> advances;
};

}  // namespace ember
