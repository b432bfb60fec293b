#include "engine/assets/sprite.h"

#include <deque>
#include <map>

#include "engine/assets/content.h"
#include "engine/assets/xml_element.h"
#include "engine/core/lifetime.h"

namespace ember {
namespace {

/// The index of every atlas page, read from the file that the content build writes beside each:
/// `<atlas image="atlases/ui.png" size="w h"><sprite name="" at="x y" pixels="w h" size="" pivot="" slice=""/></atlas>`
class SpriteIndex {
public:
    const SpriteFrame* Find(std::string_view name) {
        if (revision != App<Content>().Revision()) Reload();
        const auto found = frames.find(name);
        return found == frames.end() ? nullptr : &found->second;
    }

private:
    /// Frames are overwritten in place, so that sprites already handed out follow newly mounted content.
    void Reload() {
        revision = App<Content>().Revision();
        for (const std::string& path : App<Content>().List("atlases/")) {
            if (path.ends_with(".xml")) ReadPage(XmlElement::Load(path));
        }
    }

    void ReadPage(const XmlElement& atlas) {
        const std::string& page = pages.emplace_back(atlas.Require("image"));
        Vec2 pageSize{1, 1};
        atlas.Read("size", pageSize);
        for (const XmlElement& sprite : atlas.children) {
            SpriteFrame frame{.name = sprite.Require("name"), .page = &page};
            Vec2 at{0, 0};
            Vec2 pixels{0, 0};
            sprite.Read("at", at);
            sprite.Read("pixels", pixels);
            sprite.Read("size", frame.size);
            sprite.Read("pivot", frame.pivot);
            sprite.Read("slice", frame.slice);
            frame.uv = {at / pageSize, (at + pixels) / pageSize};
            frames[frame.name] = frame;
        }
    }

    std::map<std::string, SpriteFrame, std::less<>> frames;
    std::deque<std::string> pages;
    size_t revision = 0;
};

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    Sprite sprite;
    sprite.frame = App<SpriteIndex>().Find(name);
    return sprite;
}

bool ParseField(std::string_view name, Sprite& value) {
    value = Sprite::Find(name);
    return value || name.empty();
}

}  // namespace ember
