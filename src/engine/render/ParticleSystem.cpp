/*
 * Moves, spawns and draws particles. Each frame `LateStep` calls `Advance`, which ages and moves
 * the living, removes the expired and then lets `Emit` add new ones through `Spawn`; `Submit`
 * later turns what is alive into quads. `Restart` sets the clock, the burst flag and the fraction
 * of a particle still owed, which `Emit` carries from frame to frame. Positions and velocities are
 * kept in world units if `worldSpace` is set and in the node's space otherwise, so several methods
 * branch on it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

namespace {

constexpr int kAfterFollowers = 100;  // So that particles leave from where the node ends the frame.

std::vector<Ref<ParticleSystem>> FamilyOf(const ParticleSystem& system) {
    return system.node().GetAllInChildren<ParticleSystem>();
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using P = ParticleSystem;
    type.Base<Renderer>().Order(kAfterFollowers).Message("Play", &P::Play).Message("Stop", &P::Stop);
    type.Field("playOnCreation", &P::playOnCreation).Field("loop", &P::loop).Field("duration", &P::duration);
    type.Field("emissionRate", &P::emissionRate).Field("burst", &P::burst).Field("maxParticles", &P::maxParticles);
    type.Field("worldSpace", &P::worldSpace).Field("box", &P::box).Field("spread", &P::spread);
    type.Field("startSpeed", &P::startSpeed).Field("acceleration", &P::acceleration).Field("drag", &P::drag);
    type.Field("lifetime", &P::lifetime).Field("size", &P::size).Field("growth", &P::growth);
    type.Field("spin", &P::spin).Field("stretch", &P::stretch).Field("colors", &P::colors);
    type.Field("endTint", &P::endTint).Field("fadeIn", &P::fadeIn).Field("fadeOut", &P::fadeOut);
}

void ParticleSystem::Play() {
    for (const auto& system : FamilyOf(*this)) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : FamilyOf(*this)) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : FamilyOf(*this)) system->particles.clear();
}

void ParticleSystem::Simulate(double seconds) {
    for (const auto& system : FamilyOf(*this)) {
        if (!system->emitting) system->Restart();
        // Runs whole game steps, rounded to the nearest count, on top of whatever has already
        // played; `playbackSpeed` plays no part.
        for (int frame = RoundToInt(seconds / Time::kStep); frame > 0; --frame) system->Advance(Time::kStep);
    }
}

void ParticleSystem::Enabled() {
    Renderer::Enabled();
    if (playOnCreation) Restart();
}

void ParticleSystem::Disabled() {
    Renderer::Disabled();
    // Also lets the next `Restart` go through, which a looping system that still counted as
    // emitting would ignore.
    emitting = false;
    particles.clear();
}

void ParticleSystem::LateStep() {
    if (isPlaying() && Time::delta() > 0) Advance(Time::delta() * playbackSpeed);
}

void ParticleSystem::Restart() {
    // A running loop is left alone, so repeated calls to `Play` don't fire its burst again. A
    // system that doesn't loop starts its duration over, and its living particles stay.
    if (emitting && loop) return;
    random = Random::NewGenerator();
    emitting = burstIsDue = true;
    clock = owed = 0;
}

void ParticleSystem::Advance(double seconds) {
    // Exponential decay gives the same drag however the time is cut into frames: a drag of 1
    // leaves about 37% of the speed after a second, in one step or in sixty.
    const double keptSpeed = std::exp(-drag * seconds);
    const Vec3 gained = acceleration * seconds * (worldSpace ? Scale() : 1);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + gained;
        particle.position += particle.velocity * seconds;
    }
    // Removing the expired before emitting frees their places under `maxParticles`. New particles
    // come after the movement, as `Spawn` already places them where their age has taken them.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) Emit(seconds);
}

void ParticleSystem::Emit(double seconds) {
    const Vec3 origin = node().position();
    if (std::exchange(burstIsDue, false)) {
        // Without this, the first frame's stream would trail back to wherever the node was when it
        // last emitted.
        lastOrigin = origin;
        for (int i = 0; i < burst; ++i) Spawn(0);
    }
    // Spread over the frame, so that a fast emitter leaves a stream and not clumps.
    for (owed += emissionRate * seconds; owed >= 1 && particleCount() < maxParticles; owed -= 1) {
        // At 100 a second, a frame of 0.035 s that starts with nothing owed makes three particles,
        // aged 0.025, 0.015 and 0.005 s, and carries half a particle over.
        const double age = (owed - 1) / emissionRate;
        Spawn(age);
        // Moves the particle back along the node's path to where the node was at its birth. The
        // loop's test of the count guarantees that `Spawn` added one, so `back` is that particle.
        if (worldSpace) particles.back().position += (lastOrigin - origin) * Clamp01(age / seconds);
    }
    // Keeps just the fraction. Particles refused at the limit are dropped, and don't burst out
    // once there is room.
    owed = Repeat(owed, 1);
    lastOrigin = origin;

    clock += seconds;
    if (clock < duration) return;
    clock = 0;
    // A loop has its next burst on the following call; a system without one stops emitting here.
    emitting = burstIsDue = loop;
}

void ParticleSystem::Spawn(double age) {
    if (particleCount() >= maxParticles) return;
    Vec3 position = box * Vec3{Pick({-0.5, 0.5}), Pick({-0.5, 0.5}), Pick({-0.5, 0.5})};
    Vec3 velocity = RandomHeading();
    velocity *= Pick(startSpeed);
    if (worldSpace) {
        position = node().ToWorld(position);
        velocity = node().world().basis * velocity;
    }
    // The head start for its age is a straight line, without drag or acceleration.
    particles.push_back({.position = position + velocity * age,
                         .velocity = velocity,
                         .age = age,
                         .lifetime = Pick(lifetime),
                         .size = Pick(size),
                         .angle = spin != Vec2{0} ? Pick({0, 360}) : 0,
                         .spin = Pick(spin),
                         .color = colors.empty() ? kWhite : colors[random.Range(0, static_cast<int>(colors.size()))]});
}

Vec3 ParticleSystem::RandomHeading() {
    // Drawing the cosine evenly, and not the angle, spreads headings evenly over the cap of the
    // sphere. A spread of 0 gives straight ahead, and 180 gives the whole sphere.
    const double ahead = Pick({std::cos(Radians(spread)), 1});
    const double around = Pick({0, 2 * kPi});
    const double aside = std::sqrt(std::max(1 - ahead * ahead, 0.0));
    return {aside * std::cos(around), aside * std::sin(around), ahead};
}

// Reads the length of the x axis alone, so it stands for the whole scale only where the node is
// scaled evenly.
double ParticleSystem::Scale() const { return glm::length(node().world().basis[0]); }

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const double life = particle.age / particle.lifetime;
    const Color color = particle.color * Lerp(kWhite, endTint, life);
    // With a `fadeOut` of 0.5, a particle at 0.75 of its life shows at 0.25 / 0.5, or half. A
    // share of 0 fails its test during life, so it never divides.
    const double shown = (life < fadeIn ? life / fadeIn : 1) * (1 - life < fadeOut ? (1 - life) / fadeOut : 1);
    return color.WithAlpha(color.a * shown);
}

std::optional<Bounds> ParticleSystem::bounds() const {
    if (particles.empty()) return Bounds::Around(node().position(), kZero);
    Bounds around = Bounds::Around(particles.front().position, kZero);
    for (const Particle& particle : particles) around.Include(particle.position);
    if (!worldSpace) around = Transformed(WorldMatrixOf(node()), around);
    return Bounds::Around(around.center(), around.size() + 2 * size.y * std::max(growth, 1.0) * Scale());
}

void ParticleSystem::Submit(DrawList& list) {
    const Affine toWorld = worldSpace ? Affine{} : node().world();
    const Vec3 right = list.view().rotation * kRight;
    const Vec3 up = list.view().rotation * kUp;
    list.BeginQuads(*sharedMaterial(), node().position());
    for (const Particle& particle : particles) {
        const Vec3 center = toWorld * particle.position;
        const double radius = particle.size * Lerp(1, growth, particle.age / particle.lifetime) * Scale() / 2;
        const double angle = Radians(particle.angle + particle.spin * particle.age);
        Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * radius;
        Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * radius;
        // A streak replaces the spun axes: it runs along the travel and turns its width toward the
        // camera. Travel of 3 with size 1 makes it 4 long. A particle at rest has no direction to
        // normalize and keeps its plain quad.
        if (const Vec3 travel = toWorld.basis * particle.velocity * stretch; travel != kZero) {
            along = Normalized(travel) * radius + travel / 2.0;
            across = Normalized(glm::cross(travel, list.view().SightLineTo(center))) * radius;
        }
        const Color color = ColorOf(particle);
        list.AddQuad({{{center - across + along, {0, 0}, color},
                       {center - across - along, {0, 1}, color},
                       {center + across - along, {1, 1}, color},
                       {center + across + along, {1, 0}, color}}});
    }
}

}  // namespace engine
