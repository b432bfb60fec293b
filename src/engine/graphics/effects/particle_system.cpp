/*
 * Works out every particle afresh from the system's seed, its number and its age. Begin sets the
 * start frame, the end of births and the seed; Draw turns the elapsed time into the range of
 * numbers that may be alive, and DrawParticle rebuilds each one through Fly and BirthPlace. These
 * share one random stream, so the order in which they draw from it decides how a particle looks.
 * In world space, OnFrame records the node's path and DrawParticle looks up where a particle was
 * born.
 */
#include "engine/graphics/effects/particle_system.h"

#include <limits>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/graphics/drawing/draw_list.h"
#include "engine/scene/node_search.h"

namespace ember {
namespace {

struct ParticleChance {
    Random seeds = App<Random>().Fork(0x7061727469636c65);
};

float Pick(Random& random, Vec2 range) {
    return random.Float(range.x, range.y);
}

/// The value at `share` of the way through evenly spread `values`.
template <class T>
T Sample(const std::vector<T>& values, float share, T otherwise) {
    if (values.empty()) return otherwise;
    const float place = share * static_cast<float>(values.size() - 1);
    const auto index = Truncate<size_t>(place);
    // Values 1, 1, 0 at share 0.75 give place 1.5, halfway between the last two: 0.5. The clamped
    // index keeps share 1 and single-value lists in range.
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

template <class Visitor>
void ForEachSystem(Node& from, const Visitor& visit) {
    ForEachNode(from, [&](const Node& node) {
        if (auto* system = node.Get<ParticleSystem>()) visit(*system);
    });
}

}  // namespace

bool ParseField(std::string_view text, EmitterShape& value) {
    return ParseChoice(text, value, {"disc", "ring", "box"});
}

void ParticleSystem::OnBound() {
    // A particle's life is a divisor in DrawParticle, and `life.y` serves as the longest life
    // wherever a bound is needed.
    if (life.x <= 0 || life.y < life.x) throw std::invalid_argument("life must be a rising range above 0");
    if (burst < 0 || rate < 0 || drag < 0) throw std::invalid_argument("burst, rate and drag cannot be negative");
}

void ParticleSystem::OnEnable() {
    if (autoPlay) Begin();
}

void ParticleSystem::Play() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) {
        if (system.startFrame == Time::Frame()) system.startFrame.reset();  // Nothing was seen of it yet.
        // During the delay the elapsed time is negative, so this makes `birthsEnd` negative too
        // and IsPlaying turns false: nothing will come out at all.
        if (system.startFrame) system.birthsEnd = std::min(system.birthsEnd, system.Elapsed());
    });
}

void ParticleSystem::Begin() {
    startFrame = Time::Frame();
    birthsEnd = rate <= 0 ? 0 : loop ? std::numeric_limits<double>::infinity() : duration;
    seed = App<ParticleChance>().seeds.Next();
    // The oldest living particle needs the emitter's place at its birth, up to `life.y` seconds
    // back.
    if (worldSpace) history.Reset(life.y);
}

bool ParticleSystem::IsPlaying() const {
    return startFrame && birthsEnd >= 0 && Elapsed() < birthsEnd + life.y;
}

double ParticleSystem::Elapsed() const {
    // Prewarming moves the clock on by the longest life, by which time a stream has reached its
    // full number.
    return static_cast<double>(Time::Frame() - *startFrame) / Time::framesPerSecond - delay + (prewarm ? life.y : 0);
}

void ParticleSystem::OnFrame() {
    if (worldSpace && IsPlaying()) history.Record(GetNode().WorldPosition());
}

void ParticleSystem::Draw(DrawList& list, const DrawState& state) {
    if (!sprite || !IsPlaying() || Elapsed() < 0) return;
    const double now = Elapsed();
    // Burst particles count down from -1 and the stream counts up from 0, so no two share a number
    // and thereby a random stream.
    for (int i = 0; i < burst && now < life.y; ++i) DrawParticle(list, state, -1 - i, static_cast<float>(now));
    if (rate <= 0) return;

    // Particle n of the stream is born at n / rate.
    const auto last = Truncate<int64_t>(std::min(now, birthsEnd) * rate);
    // Starts at the oldest birth that can still be alive: at 10 a second, with lives up to 2 and
    // `now` at 5, numbers 30 to 50. Those with shorter lives are dropped in DrawParticle.
    for (auto n = Truncate<int64_t>(std::max(0.0, now - life.y) * rate); n <= last; ++n) {
        DrawParticle(list, state, n, static_cast<float>(now - static_cast<double>(n) / rate));
    }
}

Vec2 ParticleSystem::BirthPlace(Random& random) const {
    if (shape == EmitterShape::Box) return radius * Vec2{random.Float(-1, 1), random.Float(-1, 1)};
    // The square root spreads particles evenly over the area: a quarter of them land within half
    // the radius, which is a quarter of the disc.
    const float reach = shape == EmitterShape::Ring ? 1 : std::sqrt(random.Float(0, 1));
    return radius * Rotated({reach, 0}, random.Float(0, 360));
}

ParticleSystem::Flight ParticleSystem::Fly(Random& random, float age, Vec2 down) const {
    const Vec2 start = BirthPlace(random);
    const Vec2 fanned = Rotated({1, 0}, direction + spread * random.Float(-0.5f, 0.5f));
    // A particle born exactly at the centre has no outward direction, so it takes the fanned one.
    const Vec2 launch = (outward && start != Vec2{0, 0} ? Normalized(start) : fanned) * Pick(random, speed);
    const Vec2 pull = down * gravity;

    Flight flight{start + launch * age + pull * (age * age / 2), launch + pull * age};
    if (drag > 0) {
        // With drag, the velocity decays from `launch` toward `terminal`, and the position is the
        // integral of that. Drag 0 keeps the plain formula above, as it would divide by zero here.
        const Vec2 terminal = pull / drag;
        const float left = std::exp(-drag * age);
        flight = {start + terminal * age + (launch - terminal) * ((1 - left) / drag), Lerp(terminal, launch, left)};
    }
    if (sway != 0) {
        const float phase = random.Float(0, Radians(360));
        // Subtracting the sine of the phase makes the sway 0 at birth, so a particle does not
        // start beside its birthplace.
        flight.position.x += sway * (std::sin(phase + age * random.Float(1.5f, 3)) - std::sin(phase));
    }
    return flight;
}

void ParticleSystem::DrawParticle(DrawList& list, const DrawState& state, int64_t number, float age) const {
    // The same seed and number give the same stream on each draw, which keeps a particle's traits
    // steady from frame to frame.
    Random random = Random(seed).Fork(static_cast<uint64_t>(number));
    const float share = std::max(age, 0.0f) / Pick(random, life);
    if (share >= 1) return;

    // The world's downward direction is brought into the node's space, so particles still fall
    // down when the emitter is rotated.
    const Flight flight = Fly(random, age, Normalized(state.world.Inverse().Direction({0, -1})));
    float degrees = Pick(random, angle);
    degrees += Pick(random, spin) * age;
    if (alignToVelocity) degrees += Degrees(std::atan2(flight.velocity.y, flight.velocity.x));
    const float startScale = startSize.y > 0 ? Pick(random, startSize) / sprite->size.x : 1;
    const Vec2 scale = stretch * startScale * Sample(sizeOverLife, share, 1.0f);

    Color tint = Tint(state) * Sample(colorOverLife, share, Color::White());
    if (!palette.empty()) tint = tint * palette[random.Next() % palette.size()];
    tint.a *= Sample(alphaOverLife, share, 1.0f);

    Transform emitter = state.world;
    // Only the origin is taken from the past; rotation and scale are the emitter's present ones.
    if (worldSpace) emitter.origin = history.At(std::max(age, 0.0f) * Time::framesPerSecond, emitter.origin);
    const Transform world = emitter * Transform::From(flight.position * state.pixel, degrees, scale * state.pixel);
    list.AddSprite(sprite, world, SpriteRect(sprite), tint, additive ? Blend::Additive : Blend::Normal);
}

}  // namespace ember
