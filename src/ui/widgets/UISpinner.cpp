/*
 * Turns a sprite about the forward axis on each step. Starting, stopping, Created and Enabled all
 * go through SetSpinning, which sets the flag and the sprite's visibility together.
 */
#include "ui/widgets/UISpinner.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"

using namespace engine;

ENGINE_COMPONENT(UISpinner);

void UISpinner::Describe(Type<UISpinner>& type) {
    type.Field("_sprite", &UISpinner::sprite)
        .Field("_speed", &UISpinner::speed)
        .Field("_rotateClockWise", &UISpinner::rotateClockWise)
        .Field("_startManually", &UISpinner::startManually)
        .Message("StartSpinning", &UISpinner::StartSpinning)
        .Message("StopSpinning", &UISpinner::StopSpinning);
}

void UISpinner::Created() {
    if (!sprite) sprite = node().Get<Sprite>();
    if (!sprite) Log::Error("Sprite not set for this Spinner");
    SetSpinning(!startManually);
}

void UISpinner::Enabled() {
    if (!startManually) StartSpinning();
}

void UISpinner::Step() {
    if (!spinning) return;
    // A speed of 90 and a delta of 0.1 give a turn of 9 degrees, or -9 when not clockwise.
    const double degrees = speed * Time::realDelta() * (rotateClockWise ? 1 : -1);
    sprite->node().setLocalRotation(sprite->node().localRotation() * AngleAxis(degrees, -kForward));
}

void UISpinner::SetSpinning(bool on) {
    // Stays false without a sprite, which lets Step use the sprite unchecked.
    spinning = on && sprite;
    if (sprite) sprite->SetEnabled(on);
}
