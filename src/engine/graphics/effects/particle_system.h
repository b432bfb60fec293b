#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/graphics/effects/motion_history.h"
#include "engine/graphics/graphic.h"

namespace ember {

class Random;

/// Where in its area a particle is born: anywhere in an ellipse, on its rim, or anywhere in a box.
enum class EmitterShape { Disc, Ring, Box };

/// "disc", "ring" or "box".
bool ParseField(std::string_view text, EmitterShape& value);

/// Throws out small pictures. No particle is stored: each is worked out from its number and age when it is drawn, so
/// frames that nobody sees cost next to nothing.
///
/// Lengths are canvas pixels. A `Vec2` called a range holds the least and the most that a particle may get.
class ParticleSystem : public Graphic {
public:
    Sprite sprite;
    bool additive = false;

    // When: `burst` at once after `delay`, then `rate` a second for `duration`, or for ever with `loop`.
    bool autoPlay = true;
    float delay = 0;
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// Starts as though it had been running for a while.
    bool prewarm = false;
    /// A range of seconds.
    Vec2 life{1, 1};

    // Where.
    EmitterShape shape = EmitterShape::Disc;
    /// Half the shape's width and height.
    Vec2 radius{0, 0};
    /// Particles stay behind when the node moves.
    bool worldSpace = false;

    // Motion: at a range of speeds, within a fan `spread` degrees wide around `direction`.
    Vec2 speed{0, 0};
    float direction = 90;
    float spread = 360;
    /// Flies away from the shape's centre instead.
    bool outward = false;
    /// Downward, in pixels a second squared.
    float gravity = 0;
    /// Speed falls by a factor of e in 1 / drag seconds.
    float drag = 0;
    /// How far it drifts from side to side.
    float sway = 0;

    // Looks. The lists are spread evenly over a particle's life, and multiply its size and `color`.
    /// A range of widths; 0 is the picture's own.
    Vec2 startSize{0, 0};
    /// Multiplies the width and the height.
    Vec2 stretch{1, 1};
    /// Ranges of degrees, and of degrees a second.
    Vec2 angle{0, 0};
    Vec2 spin{0, 0};
    /// Turns the picture's right side the way it flies, before `angle`.
    bool alignToVelocity = false;
    /// Each particle takes one of these.
    std::vector<Color> palette;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;

    /// Starts over, together with the systems of its descendants.
    void Play();
    /// Ends the births here and in the descendants. Particles that are already out live on.
    void Stop();
    /// True until the last particle has gone.
    bool IsPlaying() const;

    void Draw(DrawList& list, const DrawState& state) override;

    FIELDS(Graphic, sprite, additive, autoPlay, delay, burst, rate, duration, loop, prewarm, life, shape, radius,
           worldSpace, speed, direction, spread, outward, gravity, drag, sway, startSize, stretch, angle, spin,
           alignToVelocity, palette, sizeOverLife, alphaOverLife, colorOverLife)

protected:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override { startFrame.reset(); }

private:
    struct Flight {
        Vec2 position;
        Vec2 velocity;
    };

    void OnFrame() override;
    void Begin();
    /// Seconds since the burst.
    double Elapsed() const;
    Vec2 BirthPlace(Random& random) const;
    Flight Fly(Random& random, float age, Vec2 down) const;
    void DrawParticle(DrawList& list, const DrawState& state, int64_t number, float age) const;

    std::optional<int64_t> startFrame;
    /// The elapsed time at which births end.
    double birthsEnd = 0;
    uint64_t seed = 0;
    MotionHistory history;
};

}  // namespace ember
