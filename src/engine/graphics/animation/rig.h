#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

namespace ember {

/// How a bone stands relative to its rest pose.
struct BonePose {
    Vec2 offset{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;

    BonePose operator*(float k) const { return {offset * k, rotation * k, scale * k, alpha * k}; }
    BonePose operator+(const BonePose& p) const {
        return {offset + p.offset, rotation + p.rotation, scale + p.scale, alpha + p.alpha};
    }
};

/// A cut-out figure and its looping animations, from content/rigs/. Lengths are canvas pixels.
struct Rig {
    struct Bone {
        std::string name;
        /// A parent comes before its children.
        std::optional<size_t> parent;
        Vec2 position{0, 0};
        float rotation = 0;
        Sprite sprite;
        float z = 0;
    };
    struct Track {
        size_t bone = 0;
        float phase = 0;
        std::vector<float> x, y, rotate, scaleX, scaleY, alpha;
    };
    struct Animation {
        std::string name;
        float duration = 1;
        std::vector<Track> tracks;

        BonePose Pose(size_t bone, double seconds) const;
    };

    /// Valid for the whole run; null when there is none of that name. Throws `ContentError` when its file is wrong.
    static const Rig* Find(std::string_view name);
    const Animation* FindAnimation(std::string_view name) const;

    float height = 0;
    /// Half the body's width.
    float radius = 0;
    /// The width of the ground shadow.
    float shadow = 0;
    std::vector<Bone> bones;
    /// The bones from back to front.
    std::vector<size_t> drawOrder;
    std::vector<Animation> animations;
};

bool ParseField(std::string_view name, const Rig*& value);

/// Reads every mounted rig, and gives each mistake as "file:line: what".
std::vector<std::string> CheckRigs();

}  // namespace ember
