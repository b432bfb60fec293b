#pragma once

#include "engine/graphics/graphics_test.h"
#include "support/pointer_test.h"

namespace ember {

/// A canvas to build widgets on, and a pointer to work them with.
class WidgetTest : public PointerTest<GraphicsTest> {
protected:
    void Show(std::string_view xml) {
        if (canvas) canvas->Destroy();
        canvas = Build(fmt::format("<canvas>{}</canvas>", xml));
        Frames(1);
    }
    Node& At(std::string_view id) const { return *canvas->Find(id); }
    template <class T>
    T& The(std::string_view id) const {
        return *At(id).Get<T>();
    }
    Vec2 CenterOf(std::string_view id) const { return At(id).WorldRect().Center() * pixelsPerUnit; }

    Ref<Node> canvas;
};

}  // namespace ember
