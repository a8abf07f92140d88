#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Emits small quads that face the camera, on game time. A pair of numbers is a range that each particle draws from.
/// Lengths follow the node's scale.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// These four reach the systems on active descendants too. `Stop` lets the living particles finish.
    void Play();
    void Stop();
    void Clear();
    void Simulate(double seconds);

    /// Emitting, or with particles still alive.
    bool isPlaying() const { return emitting || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }

    std::optional<Bounds> bounds() const override;
    void Submit(DrawList& list) override;

    /// Plays whenever it is enabled.
    bool playOnCreation = true;
    bool loop = true;
    double duration = 1;
    double playbackSpeed = 1;
    /// Particles a second, and all at once at the start of each `duration`.
    double emissionRate = 10;
    int burst = 0;
    int maxParticles = 200;
    /// Particles stay where they were left; otherwise they move with the node.
    bool worldSpace = false;

    /// Particles start in a box of this size, heading within `spread` degrees of the node's z (180 is any way).
    Vec3 box = kZero;
    double spread = 0;
    Vec2 startSpeed{5, 5};
    Vec2 lifetime{1, 1};
    Vec3 acceleration = kZero;
    /// The share of its speed that a particle loses in a second, as a rate of decay.
    double drag = 0;

    Vec2 size{1, 1};
    /// The size at the end of life, against the size at the start.
    double growth = 1;
    /// Degrees a second. Spinning particles start at any angle.
    Vec2 spin{0, 0};
    /// Draws each particle as a streak, as long as its travel in this many seconds.
    double stretch = 0;
    /// Each particle takes one, and is tinted toward `endTint` over its life.
    std::vector<Color> colors{kWhite};
    Color endTint = kWhite;
    /// The shares of its life over which a particle appears and disappears.
    double fadeIn = 0;
    double fadeOut = 0.5;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        double age;
        double lifetime;
        double size;
        double angle;
        double spin;
        Color color;
    };

    void Enabled() override;
    void Disabled() override;
    void LateStep() override;

    void Restart();
    void Advance(double seconds);
    void Emit(double seconds);
    void Spawn(double age);
    Vec3 RandomHeading();
    double Pick(Vec2 range) { return random.Range(range.x, range.y); }
    double Scale() const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles;
    RandomGenerator random{0};
    bool emitting = false;
    bool burstIsDue = false;
    double clock = 0;
    double owed = 0;
    Vec3 lastOrigin = kZero;
};

}  // namespace engine
