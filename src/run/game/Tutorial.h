#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A volume on the track that acts when the runner leaves it: it may give a hint, show an arrow or end the tutorial,
/// and it always says whether a helmet may be used from here on.
class Tutorial final : public engine::Component {
public:
    static void Describe(engine::Type<Tutorial>& type);
    /// Ends the tutorial for good.
    static void Finish();

    bool displayText = false;
    std::string text;
    bool displayMesh = false;
    /// The arrow's turn about the line of sight: 0 points up, 90 left.
    double meshDir = 0;
    double time = 1;
    bool allowHelmet = false;
    bool endTutorial = false;

private:
    void Step() override;
    void TriggerExited(engine::Collider& other) override;

    engine::Routine ShowArrow();
};
