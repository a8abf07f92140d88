#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Lets content drive the clip player on this node.
class CharacterAnimationControl final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterAnimationControl>& type);

    void Play(std::string_view name);
    void Speed(std::string_view name, double speed);
};
