#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class CharacterModel;

/// A touch target for a high five. It sleeps until `Enable` puts it in the model's right hand.
class RightHandCollider final : public engine::Component {
public:
    static void Describe(engine::Type<RightHandCollider>& type);

    void Enable();

    engine::Event<> OnHi5Pressed;
    engine::Event<> OnHi5Released;

private:
    void Created() override;
    void OnPress(bool pressed) { (pressed ? OnHi5Pressed : OnHi5Released).Raise(); }

    engine::Ref<CharacterModel> _characterModel;
};
