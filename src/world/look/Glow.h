#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// A pickup's halo. Coins are many, so on a weak device theirs is removed.
class Glow final : public engine::Component {
public:
    static void Describe(engine::Type<Glow>& type);

    void SetVisible(bool visible);

    engine::Ref<engine::MeshRenderer> meshRenderer;

private:
    void Created() override;
    bool IsOnCoin() const;
};
