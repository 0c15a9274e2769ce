/*
 * Plays particle effects: each frame it emits the births that fell due and forgets the dead.
 * Restart zeroes the clock and starts emission. Update advances the clock and hands the stretch of
 * time just passed to EmitBetween, which calls Emit for each birth. Emit draws a particle's random
 * values once and stores them; Particles works out position, size and colour from these and the
 * clock, and changes nothing. Births are stored on that same clock, delay included.
 */
#include "engine/draw/particles.h"

#include <glm/gtc/constants.hpp>

#include "engine/engine.h"

namespace doors {
namespace {

// Bounds the work that a mistaken rate or a very long frame can cause.
constexpr size_t kMostParticles = 2000;
// In seconds: after a frame of 60, only the last 10 are emitted.
constexpr double kLongestCatchUp = 10;
constexpr float kShortestDuration = 0.01f;
constexpr Vec2 kWholeTurn{0, glm::two_pi<float>()};

// With three keys, life 0.75 gives place 1.5, halfway between the last two. At life 1 both keys
// are the last one, so nothing is read past the end.
template <class T, class Blend>
T Sample(const std::vector<T>& keys, float life, T fallback, Blend blend) {
    if (keys.empty()) return fallback;
    float place = life * static_cast<float>(keys.size() - 1);
    size_t index = std::min(static_cast<size_t>(place), keys.size() - 1);
    return blend(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The length of the matrix's y column, so under an uneven scale the y axis alone decides.
float WorldScale(const Node& node) { return glm::length(Vec3(node.WorldMatrix()[1])); }

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : GetNode().GetAllBelow<ParticleSystem>())
        if (system->IsLive()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : GetNode().GetAllBelow<ParticleSystem>()) system->m_Emitting = false;
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(GetNode().GetAllBelow<ParticleSystem>(),
                               [](const auto& system) { return system->m_Emitting || !system->m_Particles.empty(); });
}

void ParticleSystem::OnEnable() {
    // Each system has a pattern of its own, the same at every run.
    m_Random.seed(static_cast<unsigned>(std::hash<std::string>()(GetNode().Path()) + World::Current().Frame()));
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    m_Particles.clear();
    m_Emitting = m_Played = false;
}

void ParticleSystem::Restart() {
    m_Particles.clear();
    m_Clock = 0;
    m_Emitting = m_Played = true;
}

void ParticleSystem::Update() {
    double before = std::exchange(m_Clock, m_Clock + DeltaTime());
    if (m_Emitting) {
        EmitBetween(std::max(before, m_Clock - kLongestCatchUp) - delay, m_Clock - delay);
        m_Emitting = loop || m_Clock - delay <= duration;
    }
    std::erase_if(m_Particles, [this](const Particle& one) { return m_Clock - one.birth >= one.lifetime; });
    // `m_Played` keeps a system that has not started yet from destroying its node.
    if (destroyWhenDone && m_Played && !m_Emitting && m_Particles.empty() && !IsAlive()) GetNode().Destroy();
}

// Each particle is born at its exact moment, so a stream stays even at any frame rate.
void ParticleSystem::EmitBetween(double from, double to) {
    // During the delay both ends are negative; `from` then becomes 0, `to` stays below it, and
    // nothing is emitted.
    from = std::max(from, 0.0);
    double period = std::max(duration, kShortestDuration);
    if (rate > 0) {
        double last = (loop ? to : std::min(to, period)) * rate;
        // At rate 10, the stretch 0.25 to 0.45 gives births 3 and 4, at 0.3 and 0.4. The next
        // stretch begins at birth 5, so none is made twice. If more than the limit are due, the
        // newest are kept.
        double first = std::max(std::ceil(from * rate), std::ceil(last) - kMostParticles);
        for (size_t i = 0; i < kMostParticles && first + i < last; ++i) Emit(delay + (first + i) / rate);
    }
    // Starts with the period that holds `from`. With a duration of 2, the stretch 3.9 to 4.1
    // visits the periods at 2 and 4, and a burst at time 0 fires at 4.
    for (double start = loop ? std::floor(from / period) * period : 0; start < to; start += period) {
        for (const Burst& burst : bursts) {
            double moment = start + burst.time;
            if (moment < from || moment >= to) continue;
            for (int i = 0; i < burst.count && m_Particles.size() < kMostParticles; ++i) Emit(delay + moment);
        }
        if (!loop) break;
    }
}

void ParticleSystem::Emit(double birth) {
    if (m_Particles.size() >= kMostParticles) return;
    // Braces evaluate from left to right, so the order of the draws, and with it the pattern, is
    // fixed.
    Particle one{birth, Draw(lifetime), Draw(size), Draw(angle), Draw(spin), Draw(kWholeTurn)};
    one.axis = DrawDirection(180);
    if (!palette.empty()) one.color = palette[m_Random() % palette.size()];

    float around = Draw(kWholeTurn);
    Vec3 outward(std::cos(around), std::sin(around), 0);
    Vec3 direction = shape == Shape::Ring ? outward : DrawDirection(shape == Shape::Sphere ? 180 : spread);
    switch (shape) {
        // The root spreads particles evenly over the disc: a quarter of the draws lie below 0.25
        // and land within half the radius, which holds a quarter of the area. The ball's cube root
        // does the same for volume.
        case Shape::Cone: one.origin = outward * radius * std::sqrt(Draw({0, 1})); break;
        case Shape::Sphere: one.origin = direction * radius * std::cbrt(Draw({0, 1})); break;
        case Shape::Ring: one.origin = outward * radius; break;
        case Shape::Box: one.origin = box * (Vec3{Draw({0, 1}), Draw({0, 1}), Draw({0, 1})} - 0.5f); break;
    }
    one.velocity = direction * Draw(speed);
    // Placed in the world once, at birth. The 0 keeps the node's position out of the velocity.
    if (worldSpace) {
        one.origin = GetNode().WorldMatrix() * glm::vec4(one.origin, 1);
        one.velocity = GetNode().WorldMatrix() * glm::vec4(one.velocity, 0);
    }
    m_Particles.push_back(one);
}

float ParticleSystem::Draw(Vec2 range) {
    return glm::mix(range.x, range.y, std::generate_canonical<float, 24>(m_Random));
}

Vec3 ParticleSystem::DrawDirection(float withinDegrees) {
    // Equal slices of z cover equal areas of a sphere, so an even draw of z gives evenly spread
    // directions.
    float z = Draw({std::cos(glm::radians(withinDegrees)), 1});
    float around = Draw(kWholeTurn), across = std::sqrt(std::max(1 - z * z, 0.f));
    return {across * std::cos(around), across * std::sin(around), z};
}

std::vector<ParticleSystem::Shown> ParticleSystem::Particles() const {
    Mat4 toWorld = worldSpace ? Mat4(1) : GetNode().WorldMatrix();
    float scale = WorldScale(GetNode());
    std::vector<Shown> shown;
    shown.reserve(m_Particles.size());
    for (const Particle& one : m_Particles) {
        float age = static_cast<float>(m_Clock - one.birth), life = glm::clamp(age / one.lifetime, 0.f, 1.f);
        // How far a unit of speed, and a unit of acceleration, have carried it against the drag.
        bool dragged = drag > 0.01f;
        // Nears 1 / drag with age: at drag 2 a particle never gets further than half a second of
        // its first speed would take it.
        float flown = dragged ? -std::expm1(-drag * age) / drag : age;
        float fallen = dragged ? (age - flown) / drag : age * age / 2;
        // Taking off the sine at birth makes the sway start from 0.
        float sway = flutter * (std::sin(one.phase + age * flutterRate * kWholeTurn.y) - std::sin(one.phase));

        Vec3 position = toWorld * glm::vec4(one.origin + one.velocity * flown, 1);
        // Added after the node's matrix, so that a turned node does not turn gravity.
        position += scale * Vec3(sway * std::cos(one.phase), -gravity * fallen, sway * std::sin(one.phase));
        float growth = Sample(sizeOverLife, life, 1.f, [](float a, float b, float t) { return glm::mix(a, b, t); });
        shown.push_back({position, one.size * growth * scale, one.angle + one.spin * age, one.axis,
                         Multiply(Multiply(color, one.color), Sample(colorOverLife, life, kWhite, Mix))});
    }
    return shown;
}

DOORS_COMPONENT(ParticleSystem,
                FIELDS(color, delay, duration, loop, playOnEnable, destroyWhenDone, rate, bursts, shape, radius, spread,
                       box, lifetime, speed, size, angle, spin, gravity, drag, flutter, flutterRate, sizeOverLife,
                       colorOverLife, palette, worldSpace, mesh, picture, additive),
                OPERATIONS(Play, Stop));

}  // namespace doors
