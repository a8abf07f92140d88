/*
 * Sends a theme's colours to the global sky shader values, the fog, the main camera and the glow
 * material. `Apply` does all of it and is left to the derived classes to call, while
 * `Theme::Created` just subscribes to the application's return. That event sets the sky back to
 * full rate, whatever dimming was in force.
 */
#include "world/look/Theme.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "ui/navigator/UIScreenController.h"
#include "world/look/CameraCulling.h"

using namespace engine;

ENGINE_COMPONENT(OnlyOneTheme);

void Theme::Describe(Type<Theme>& type) {
    type.Field("fogColor", &Theme::fogColor)
        .Field("fogGradientTop", &Theme::fogGradientTop)
        .Field("fogGradientBottom", &Theme::fogGradientBottom)
        .Field("fogSilhouetteColor", &Theme::fogSilhouetteColor)
        .Field("fogGradientOffset", &Theme::fogGradientOffset)
        .Field("glowGold", &Theme::glowGold)
        .Field("glowGoldColor", &Theme::glowGoldColor)
        .Field("glowGoldFalloff", &Theme::glowGoldFalloff)
        .Field("cameraCulling", &Theme::cameraCulling);
}

void Theme::ApplySkyGradient(double rate) const {
    Atmosphere& air = Atmosphere::Instance();
    air.SetColor(Atmosphere::kSkyTop, fogGradientTop * rate);
    air.SetColor(Atmosphere::kSkyBottom, fogGradientBottom * rate);
    air.SetColor(Atmosphere::kSilhouette, fogSilhouetteColor * rate);
    air.SetFloat(Atmosphere::kSkyOffset, fogGradientOffset * rate);
}

void Theme::Created() { UIScreenController::OnApplicationResumed->Subscribe(this, &Theme::HandleApplicationResumed); }

void Theme::Apply(Material* glow) {
    ApplySkyGradient(1);
    Atmosphere::Instance().fogColor = fogColor;
    if (const Ref<Camera> camera = Camera::Main()) camera->backgroundColor = fogGradientBottom;
    // A theme without a glow material still sets the rest.
    if (glow) {
        glow->SetColor("_MainColor", glowGoldColor);
        glow->SetFloat("_Falloff", glowGoldFalloff);
    }
    // Looked up when the field was left unset; with none in the scene, the layer's draw distance
    // stays as it is.
    if (!cameraCulling) cameraCulling = SceneInstance<CameraCulling>();
    if (cameraCulling) cameraCulling->SetTransparentFXCullingDistance(glowGoldFalloff);
}

void OnlyOneTheme::Describe(Type<OnlyOneTheme>& type) { type.Base<Theme>(); }

void OnlyOneTheme::Created() {
    // The base call must stay, or the sky would not be set again on resuming.
    Theme::Created();
    Apply(glowGold.get());
}
