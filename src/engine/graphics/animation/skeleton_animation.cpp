/*
 * Plays a rig's loop on a node and fades into it from the one before. Play only swaps the loops
 * and notes the frame; the posing waits for Draw. There PoseBones fills posed in bone order,
 * parents first, and the sprites are then added in the rig's draw order. Time is counted in frames
 * from each loop's own start.
 */
#include "engine/graphics/animation/skeleton_animation.h"

#include <stdexcept>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/drawing/draw_list.h"

namespace ember {
namespace {

constexpr float crossFadeFrames = 10;

}  // namespace

BonePose SkeletonAnimation::Loop::Pose(size_t bone) const {
    // The default pose changes nothing, so a rig without animations stands at rest.
    if (!animation) return {};
    return animation->Pose(bone, static_cast<double>(Time::Frame() - startFrame) / Time::framesPerSecond);
}

void SkeletonAnimation::OnBound() {
    if (!rig) throw std::invalid_argument("a skeleton needs a rig");
    // Without a name, the rig's first animation plays.
    if (animation.empty() && !rig->animations.empty()) animation = rig->animations.front().name;
    current.animation = rig->FindAnimation(animation);
    if (!current.animation && !animation.empty()) {
        throw std::invalid_argument("the rig has no animation \"" + animation + "\"");
    }
}

void SkeletonAnimation::OnCreate() {
    current.startFrame = Time::Frame();
    previous.reset();
}

void SkeletonAnimation::Play(std::string_view name) {
    const Rig::Animation* next = rig ? rig->FindAnimation(name) : nullptr;
    if (!next) return Log::Error(GetNode().id + " has no animation \"" + std::string(name) + "\"");
    // Asking again for the loop that is playing does not restart it.
    if (next == current.animation) return;
    animation = name;
    // The outgoing loop keeps its own start frame, so it moves on while it fades. Only one is
    // kept: a third loop started during a fade fades from the second alone.
    previous = std::exchange(current, {next, Time::Frame()});
}

void SkeletonAnimation::PoseBones(const Transform& origin) {
    // Five frames into a ten-frame fade this is 0.5, an even mix. From ten on, or with no previous
    // loop, the blend below is skipped, so previous is not read when empty.
    const float fade = previous ? static_cast<float>(Time::Frame() - current.startFrame) / crossFadeFrames : 1;
    posed.clear();
    for (const Rig::Bone& bone : rig->bones) {
        // The count of bones posed so far is the index of this one.
        BonePose pose = current.Pose(posed.size());
        if (fade < 1) pose = Lerp(previous->Pose(posed.size()), pose, fade);
        const PosedBone parent = bone.parent ? posed[*bone.parent] : PosedBone{origin};
        const auto local = Transform::From(bone.position + pose.offset, bone.rotation + pose.rotation, pose.scale);
        posed.push_back({parent.world * local, parent.alpha * pose.alpha});
    }
}

void SkeletonAnimation::Draw(DrawList& list, const DrawState& state) {
    if (!rig) return;
    const Transform origin = state.world * Transform::From({0, 0}, 0, Vec2(state.pixel));
    const Color tint = Tint(state);
    if (shadow) {
        // Scales the picture to the rig's shadow width and keeps its proportions: 100 by 40 with a
        // shadow of 50 gives a half size of 25 by 10.
        const Vec2 half = shadow->size * (rig->shadow / shadow->size.x / 2);
        // Added before the bones so that it lies under them, and it takes the tint's opacity but
        // not its colour.
        list.AddSprite(shadow, origin, {-half, half}, Color::White().WithAlpha(tint.a));
    }

    PoseBones(origin);
    for (const size_t bone : rig->drawOrder) {
        if (const Sprite sprite = rig->bones[bone].sprite) {
            list.AddSprite(sprite, posed[bone].world, SpriteRect(sprite), tint.WithAlpha(tint.a * posed[bone].alpha));
        }
    }
}

}  // namespace ember
