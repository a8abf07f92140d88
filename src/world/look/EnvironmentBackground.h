#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

class CharacterCamera;

/// The far skyline. It keeps level with the camera, and may have elements that drift across it from left to right,
/// one coming on whenever another has left.
class EnvironmentBackground final : public engine::Component {
public:
    using Elements = std::vector<engine::Ref<engine::Node>>;

    static void Describe(engine::Type<EnvironmentBackground>& type);

    /// Replaces the drifting elements by copies of these templates, each of which carries a `MoveGameObject`.
    void ResetBackground(const Elements& monumentTemplates, const Elements& backgroundTemplates);

    Elements currentBackgroundElements;
    Elements currentMonumentElements;
    double leftLimit = 0;
    double rightLimit = 0;
    int nextBackgroundSpawnIndex = 0;
    int nextMonumentSpawnIndex = 0;

private:
    void Created() override;
    void Started() override { StartRoutine(Recycle()); }
    void Step() override;

    engine::Routine Recycle();
    /// These two return the index of the element to show next.
    int UpdateElementList(const Elements& elements, int next) const;
    static int PlaceElement(int index, const Elements& elements, double x);
    void Replace(Elements& elements, std::span<const engine::Ref<engine::Node>> templates);

    engine::Ref<CharacterCamera> characterCamera;
};
