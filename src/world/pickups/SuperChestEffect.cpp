/*
 * Plays a set of particle systems and fades a tint glow in or out alongside them. StartEffect and
 * StopEffect act on the particles at once but only set the glow's target; Step then moves the glow
 * toward that target frame by frame, and ApplyGlow writes it into the materials gathered in
 * Started.
 */
#include "world/pickups/SuperChestEffect.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

constexpr double kFadeSeconds = 2;
constexpr std::string_view kTint = "_TintColor";

}  // namespace

ENGINE_COMPONENT(SuperChestEffect);

void SuperChestEffect::Describe(Type<SuperChestEffect>& type) {
    type.Field("particleSystems", &SuperChestEffect::particleSystems)
        .Field("glowRenderers", &SuperChestEffect::glowRenderers);
}

void SuperChestEffect::Started() {
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->playOnCreation = false;
    for (const Ref<Renderer>& renderer : glowRenderers) {
        glowMaterials.push_back({renderer->material(), renderer->material()->GetColor(kTint)});
    }
    // The factor is still 0 here, so this blanks the tint. Step returns early while the factor
    // matches its target and would leave the authored tint showing.
    ApplyGlow();
}

void SuperChestEffect::Step() {
    const double wanted = glowShouldBeOn ? 1 : 0;
    if (glowFactor == wanted) return;
    // A full swing takes `kFadeSeconds`: a frame of 0.1 s moves the factor by 0.05.
    glowFactor = MoveTowards(glowFactor, wanted, Time::delta() / kFadeSeconds);
    ApplyGlow();
}

void SuperChestEffect::ApplyGlow() {
    // Half a cosine wave, slow at both ends: a factor of 0.25 gives about 0.15, 0.5 gives 0.5 and
    // 1 gives 1.
    const double eased = 0.5 - 0.5 * std::cos(kPi * glowFactor);
    for (const GlowMaterial& glow : glowMaterials) glow.material->SetColor(kTint, glow.baseColor * eased);
}

void SuperChestEffect::StartEffect() {
    if (rendering) return;
    glowShouldBeOn = rendering = true;
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->Play();
}

void SuperChestEffect::StopEffect() {
    glowShouldBeOn = rendering = false;
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->Stop();
}

void SuperChestEffect::FastForwardEffect(int seconds) {
    // Only the particles are advanced; the glow stays where it is in its fade.
    for (const Ref<ParticleSystem>& particles : particleSystems) particles->Simulate(seconds);
}

void SuperChestEffect::SetVisible(bool visible) { node().SetActive(visible); }
