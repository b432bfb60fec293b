#pragma once

#include <cstdint>

#include "engine/graphics/animation/rig.h"
#include "engine/graphics/graphic.h"

namespace ember {

/// A figure standing on its node, looping one of its rig's animations. It is posed only when it is drawn.
class SkeletonAnimation : public Graphic {
public:
    const Rig* rig = nullptr;
    /// The picture laid on the ground under it.
    Sprite shadow = Sprite::Find("fx/shadow");

    /// Fades over to that loop, unless it is the one playing. A name that the rig lacks is logged.
    void Play(std::string_view name);
    const std::string& Playing() const { return animation; }

    void Draw(DrawList& list, const DrawState& state) override;

    FIELDS(Graphic, rig, shadow, animation)

protected:
    void OnBound() override;
    void OnCreate() override;

private:
    struct Loop {
        const Rig::Animation* animation = nullptr;
        int64_t startFrame = 0;

        BonePose Pose(size_t bone) const;
    };
    struct PosedBone {
        Transform world;
        float alpha = 1;
    };

    void PoseBones(const Transform& origin);

    std::string animation;
    Loop current;
    std::optional<Loop> previous;
    std::vector<PosedBone> posed;
};

}  // namespace ember
