#pragma once

#include <random>

#include "engine/draw/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace doors {

// Emits small pictures or meshes that move, grow and fade. It is scenery: it never makes the game busy, and leaves
// the world's random numbers alone. A Vec2 field is a range, from which each particle draws its own value.
class ParticleSystem : public Tinted {
public:
    // Where particles start, and which way they fly.
    enum class Shape {
        Cone,    // from a disc of `radius`, within `spread` degrees of +z
        Sphere,  // from a ball of `radius`, outward
        Ring,    // from a circle of `radius` around +z, outward
        Box,     // from within `box`, within `spread` degrees of +z
    };
    struct Burst {
        float time = 0;
        int count = 1;
        DOORS_RECORD(time, count);
    };
    // One particle as it shows now, in the world.
    struct Shown {
        Vec3 position;
        float size;
        // Degrees, about the line of sight for a picture and about `axis` for a mesh.
        float angle;
        Vec3 axis;
        Color color;

        bool operator==(const Shown&) const = default;
    };

    // Emission lasts `duration` seconds, after `delay`.
    float delay = 0, duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    // Destroys the node once this system and those below it have died out.
    bool destroyWhenDone = false;
    // Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;

    Shape shape = Shape::Cone;
    float radius = 0, spread = 15;
    Vec3 box{0};

    Vec2 lifetime{1}, speed{1}, size{0.1f};
    // Degrees at birth, and degrees a second.
    Vec2 angle{0}, spin{0};
    // Acceleration down the world's y axis; a negative one lifts.
    float gravity = 0;
    // The share of its speed that a particle loses, as a rate per second.
    float drag = 0;
    // How far a particle sways from side to side, and how many times a second.
    float flutter = 0, flutterRate = 1;
    // Factors, evenly spaced from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    // Each particle takes one of these, if there are any. All colours multiply.
    std::vector<Color> palette;
    // Particles stay behind when the node moves. Either way the node's scale scales the whole effect.
    bool worldSpace = false;

    // A lit mesh, scaled by the size; or else a picture that faces the camera, `size` high; or else a soft dot.
    MeshRef mesh;
    PictureRef picture;
    // Pictures add their light to what is behind them.
    bool additive = false;

    // These three also act on the systems below this node. Play starts afresh; after Stop, what is out lives on.
    void Play();
    void Stop();
    // True while it emits, or any particle lives.
    bool IsAlive() const;

    std::vector<Shown> Particles() const;

private:
    // A particle's path is a formula of its age, so that one that nobody draws costs nothing after its birth.
    struct Particle {
        double birth;
        float lifetime, size, angle, spin, phase;
        Vec3 origin, velocity, axis;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Restart();
    void EmitBetween(double from, double to);
    void Emit(double birth);
    float Draw(Vec2 range);
    Vec3 DrawDirection(float withinDegrees);

    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random;
    // Seconds since Play.
    double m_Clock = 0;
    bool m_Emitting = false, m_Played = false;
};
DOORS_ENUM_NAMES(ParticleSystem::Shape, cone, sphere, ring, box);

}  // namespace doors
