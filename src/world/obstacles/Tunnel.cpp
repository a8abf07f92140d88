/*
 * Measures its stretch at creation, then turns the player's entry and exit into start and end
 * calls on the running state. On stairs, entry also begins a routine that shifts the sky gradient
 * by the runner's z rather than by time. The inTunnel flag links the trigger to that routine,
 * which finishes at once when the runner has left. The stage menu cuts a fade short and restores
 * daylight.
 */
#include "world/obstacles/Tunnel.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/Running.h"
#include "world/look/InitAssets.h"

using namespace engine;

namespace {

constexpr double kDaylight = 1;
constexpr double kUnderground = 0.5;
constexpr int kFramesBetweenFadeSteps = 5;

bool IsPlayer(const Collider& collider) { return collider.node().tag() == "Player"; }

}  // namespace

ENGINE_COMPONENT(Tunnel);

void Tunnel::Describe(Type<Tunnel>& description) {
    description.Field("type", &Tunnel::type)
        .Field("start", &Tunnel::start)
        .Field("end", &Tunnel::end)
        .Field("fadeInOut", &Tunnel::fadeInOut);
}

void Tunnel::Created() {
    if (const Ref<Game> game = Game::Instance()) game->OnStageMenuSequence.Subscribe(this, &Tunnel::HandleStageMenu);
    if (start && end) {
        // The markers must differ in z, because the slope divides by it. A start at y 0, z 100 and
        // an end at y -20, z 160 give a length of 60 and a slope of -1/3.
        const Vec3 span = end->position() - start->position();
        tunnelLength = span.z;
        slope = span.y / span.z;
    } else {
        tunnelLength = node().Get<Collider>()->bounds().size().z;
    }
}

// Takes the distance from the start, not a world z. From the full length on, the end's height
// holds, so overshooting doesn't carry the slope further.
double Tunnel::GetYFromZ(double z) const { return z < tunnelLength ? slope * z + start->position().y : GetEndY(); }

double Tunnel::GetEndY() const { return end ? end->position().y : 0; }

void Tunnel::TriggerEntered(Collider& other) {
    if (!IsPlayer(other)) return;
    // Set before the fade starts, because FadeSky reads false as the runner having left and would
    // jump to the final rate.
    inTunnel = true;
    switch (type) {
        case TunnelType::Downstair:
            Running::Instance()->StartDownstair(tunnelLength, this);
            return StartSkyFade(start, fadeInOut, kDaylight, kUnderground);
        case TunnelType::Upstair:
            Running::Instance()->StartUpstair(tunnelLength, this);
            return StartSkyFade(fadeInOut, end, kUnderground, kDaylight);
        case TunnelType::Tunnel: return Running::Instance()->StartTunnel(tunnelLength);
        case TunnelType::None: return;
    }
}

void Tunnel::TriggerExited(Collider& other) {
    if (!IsPlayer(other)) return;
    inTunnel = false;
    switch (type) {
        case TunnelType::Downstair: return Running::Instance()->EndDownstair();
        case TunnelType::Upstair: return Running::Instance()->EndUpstair();
        case TunnelType::Tunnel: return Running::Instance()->EndTunnel();
        case TunnelType::None: return;
    }
}

void Tunnel::StartSkyFade(Ref<Node> first, Ref<Node> last, double fromRate, double toRate) {
    const double distance = first && last ? last->position().z - first->position().z : 0;
    // FadeSky divides by this distance, and a missing marker counts as 0, so both cases stop here.
    if (distance <= 0) return Log::Error("The stair {} has no stretch over which to fade the sky", node().path());
    if (!InitAssets::Instance()) return;
    hasFadedSky = true;
    StartRoutine(FadeSky(first->position().z, distance, fromRate, toRate));
}

Routine Tunnel::FadeSky(double startZ, double fadeDistance, double fromRate, double toRate) {
    const Ref<Character> runner = Character::Instance();
    while (runner->z < startZ) co_await NextFrame{};
    for (double progress = 0; progress < 1;) {
        // Leaving the trigger early forces the last step, so the sky still reaches its final rate.
        // With a start at 100, a distance of 60 and rates 1 to 0.5, a runner at 130 is halfway and
        // gets 0.75.
        progress = inTunnel ? (runner->z - startZ) / fadeDistance : 1;
        InitAssets::Instance()->ApplySkyGradient(SmoothStep(fromRate, toRate, progress));
        for (int frame = 0; frame < kFramesBetweenFadeSteps; ++frame) co_await NextFrame{};
    }
}

void Tunnel::HandleStageMenu() {
    // Routines stop first, or a fade still waiting could overwrite the daylight set below.
    StopAllRoutines();
    if (std::exchange(hasFadedSky, false)) InitAssets::Instance()->ApplySkyGradient(kDaylight);
}
