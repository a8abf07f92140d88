#pragma once

#include <memory>
#include <vector>

#include "engine/core/ClassWide.h"
#include "world/pickups/IPickup.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

/// The next letter of the daily word.
class DailyLetterPickup final : public IPickup {
public:
    static void Describe(engine::Type<DailyLetterPickup>& type);

    void OnActivate() override;
    /// 0 is no letter.
    void SetLetter(char newLetter);
    bool HasDailyLetter() const { return letter != 0; }

    engine::Ref<engine::MeshRenderer> LetterMesh;
    /// From "A" on.
    std::vector<std::shared_ptr<engine::Mesh>> Letters;

private:
    void Created() override;
    void Grant() override;

    char letter = 0;
};

/// Has every letter pickup show the same letter.
class DailyLetterPickupManager final : public engine::Component {
public:
    /// Made on first use.
    static engine::Ref<DailyLetterPickupManager> Instance();

    void InitializePickup(DailyLetterPickup& pickup);
    void UpdateLetter();
    /// Once the letter just taken is out of sight.
    void UpdateLetterSoon();

private:
    void Created() override { UpdateLetter(); }

    static inline engine::ClassWide<engine::Ref<DailyLetterPickupManager>> instance;
    std::vector<engine::Ref<DailyLetterPickup>> pickups;
    char letter = 0;
};
