/*
 * Reads cut-out figures from XML and works out how a bone stands at a given time. Rig::Find parses
 * a rig when it is first asked for and keeps it in the shared RigLibrary, so later calls give the
 * same pointer. ReadRig takes bones and animations in document order and then sorts the draw
 * order. Animation::Pose samples the tracks through Sample. CheckRigs uses the same readers but
 * stores nothing in the library.
 */
#include "engine/graphics/animation/rig.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/assets/content.h"
#include "engine/assets/xml_checks.h"
#include "engine/core/content_error.h"
#include "engine/core/lifetime.h"

namespace ember {
namespace {

// A map's entries do not move when others are added, so the pointers that Rig::Find gave out stay
// valid.
struct RigLibrary {
    std::map<std::string, Rig, std::less<>> rigs;
};

/// The value at `share` of a loop through `values`. The curve is smooth and never overshoots: it comes to rest at a
/// value where the motion turns, and passes through the others at speed.
float Sample(const std::vector<float>& values, float share, float otherwise) {
    if (values.empty()) return otherwise;
    const float place = share * static_cast<float>(values.size());
    // A share just below 1 can round to 1 as a float. The index then equals the size, and the
    // remainder in value brings it back to the first entry.
    const auto index = Truncate<size_t>(place);
    // Ahead 1 is the value at the index, 0 the one before it, 2 and 3 the next two, all wrapping
    // round the loop. Adding the size before taking 1 keeps the unsigned sum from going below 0:
    // with 4 values, index 0 and ahead 0 give entry 3.
    const auto value = [&](size_t ahead) { return values[(index + ahead + values.size() - 1) % values.size()]; };
    // The harmonic mean of the rises on either side, which leans to the gentler one: 2 and 6 give
    // 3. Where the direction turns or one side is flat, it is 0.
    const auto slope = [](float in, float out) { return in * out > 0 ? 2 * in * out / (in + out) : 0; };

    const float t = place - static_cast<float>(index);
    const float rise = value(2) - value(1);
    const float leaving = slope(value(1) - value(0), rise);
    const float arriving = slope(rise, value(3) - value(2));
    // A cubic from value(1) to value(2). The last term bends it to the two slopes and vanishes at
    // both ends, so the values themselves are met exactly. For the values 0 and 1, a share of 0.25
    // gives 0.5 and a share of 0.5 gives 1.
    return value(1) + rise * t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

void ReadBone(const XmlElement& element, std::optional<size_t> parent, Rig& rig) {
    ExpectElement(element, "bone", {"name", "pos", "rotation", "sprite", "z"});
    Rig::Bone bone{element.Require("name"), parent};
    // Tracks find their bone by name, so a name must be unique in the whole rig, not just under
    // one parent.
    if (std::ranges::count(rig.bones, bone.name, &Rig::Bone::name) > 0) {
        element.Fail("there is already a bone \"" + bone.name + "\"");
    }
    element.Read("pos", bone.position);
    element.Read("rotation", bone.rotation);
    element.Read("sprite", bone.sprite);
    element.Read("z", bone.z);

    // The bone goes in before its children are read, so a parent's index is below theirs, which
    // PoseBones relies on. The index is handed down because the vector may move as it grows.
    const size_t index = rig.bones.size();
    rig.bones.push_back(std::move(bone));
    for (const XmlElement& child : element.children) ReadBone(child, index, rig);
}

Rig::Track ReadTrack(const XmlElement& element, const Rig& rig) {
    ExpectElement(element, "track", {"bone", "phase", "x", "y", "rotate", "scaleX", "scaleY", "alpha"});
    const auto bone = std::ranges::find(rig.bones, element.Require("bone"), &Rig::Bone::name);
    if (bone == rig.bones.end()) element.Fail("there is no bone \"" + element.Require("bone") + "\"");

    Rig::Track track{static_cast<size_t>(bone - rig.bones.begin())};
    element.Read("phase", track.phase);
    element.Read("x", track.x);
    element.Read("y", track.y);
    element.Read("rotate", track.rotate);
    element.Read("scaleX", track.scaleX);
    element.Read("scaleY", track.scaleY);
    element.Read("alpha", track.alpha);
    return track;
}

Rig::Animation ReadAnimation(const XmlElement& element, const Rig& rig) {
    ExpectElement(element, "animation", {"name", "duration"});
    Rig::Animation animation{element.Require("name")};
    element.Read("duration", animation.duration);
    // Pose divides by the duration.
    if (animation.duration <= 0) element.Fail("an animation's duration must be above 0");
    for (const XmlElement& track : element.children) animation.tracks.push_back(ReadTrack(track, rig));
    return animation;
}

Rig ReadRig(const XmlElement& element) {
    ExpectElement(element, "rig", {"height", "radius", "shadow"});
    Rig rig;
    element.Read("height", rig.height);
    element.Read("radius", rig.radius);
    element.Read("shadow", rig.shadow);
    for (const XmlElement& child : element.children) {
        if (child.tag == "bone") {
            ReadBone(child, std::nullopt, rig);
        } else {
            // Tracks look up bones that have already been read, so a bone must stand in the file
            // before an animation that moves it.
            rig.animations.push_back(ReadAnimation(child, rig));
        }
    }

    rig.drawOrder.resize(rig.bones.size());
    std::iota(rig.drawOrder.begin(), rig.drawOrder.end(), 0);
    // Stable, so bones of equal z keep their order in the file: z values of 0, 1, 0 draw bones 0,
    // 2, 1.
    std::ranges::stable_sort(rig.drawOrder, {}, [&](size_t bone) { return rig.bones[bone].z; });
    return rig;
}

}  // namespace

BonePose Rig::Animation::Pose(size_t bone, double seconds) const {
    BonePose pose;
    for (const Track& track : tracks) {
        if (track.bone != bone) continue;
        const double loops = seconds / duration + track.phase;
        // Rounding down, not towards 0, keeps the share from going negative under a negative
        // phase: -0.25 loops become 0.75.
        const auto share = static_cast<float>(loops - std::floor(loops));
        // Several tracks may move one bone: offsets and rotations add up, scales and alphas
        // multiply. A list that is not given yields the value that changes nothing, 0 or 1.
        pose.offset += Vec2{Sample(track.x, share, 0), Sample(track.y, share, 0)};
        pose.rotation += Sample(track.rotate, share, 0);
        pose.scale *= Vec2{Sample(track.scaleX, share, 1), Sample(track.scaleY, share, 1)};
        pose.alpha *= Sample(track.alpha, share, 1);
    }
    return pose;
}

const Rig* Rig::Find(std::string_view name) {
    auto& rigs = App<RigLibrary>().rigs;
    if (const auto found = rigs.find(name); found != rigs.end()) return &found->second;

    const std::string path = "rigs/" + std::string(name) + ".xml";
    const std::optional<std::string> text = App<Content>().Read(path);
    // The rig is parsed before anything is stored, so a file that throws leaves no entry, and
    // neither does a missing one; the next call reads again.
    return text ? &rigs.emplace(name, ReadRig(XmlElement::Parse(*text, "content/" + path))).first->second : nullptr;
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

bool ParseField(std::string_view name, const Rig*& value) {
    value = Rig::Find(name);
    return value != nullptr;
}

std::vector<std::string> CheckRigs() {
    std::vector<std::string> mistakes;
    for (const std::string& path : App<Content>().List("rigs/")) {
        try {
            ReadRig(XmlElement::Load(path));
        } catch (const ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    }
    return mistakes;
}

}  // namespace ember
