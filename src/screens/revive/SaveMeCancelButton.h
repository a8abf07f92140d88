#pragma once

#include "engine/scene/Component.h"

/// Declines the revive offer.
// TODO: the click itself.
class SaveMeCancelButton final : public engine::Component {
public:
    static void CloseSaveMe();
};
