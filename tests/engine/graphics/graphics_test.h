#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <vector>

#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/view/view.h"
#include "support/engine_test.h"

namespace ember {

MATCHER_P(IsAt, expected, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Length(arg - expected) < 0.05f;
}

/// Mounts the sprites "a" and "b", each 100 pixels square on a page of its own, and reads back what is drawn.
class GraphicsTest : public EngineTest {
protected:
    struct Quad {
        /// In canvas pixels from the centre, with y up.
        Rect rect;
        std::array<uint8_t, 4> color;
    };

    GraphicsTest() {
        for (const char* name : {"a", "b"}) {
            AddFile(fmt::format("atlases/{}.xml", name), fmt::format(R"(<atlas image="atlases/{0}.png" size="1 1">
                <sprite name="{0}" at="0 0" pixels="1 1" size="100 100"/></atlas>)",
                                                                     name));
        }
    }

    /// From back to front.
    static std::vector<Quad> DrawnQuads() {
        std::vector<Quad> quads;
        for (const DrawList::Batch& batch : BuildDrawList().Batches()) {
            for (size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
                const auto corner = [&](size_t k) { return ToCanvas(batch.vertices[i + k].position); };
                quads.push_back({{corner(3), corner(1)}, batch.vertices[i].color});
            }
        }
        return quads;
    }

    static Vec2 ToCanvas(Vec2 pixel) {
        return (pixel - App<View>().PixelSize() * 0.5f) * Vec2{1, -1} / App<View>().Scale();
    }
};

}  // namespace ember
