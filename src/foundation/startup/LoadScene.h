#pragma once

#include <memory>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

namespace engine {
class ProgressBar;
struct SceneLoad;
}  // namespace engine

/// The loading screen. It adds the main scene, and goes a second after that is in.
class LoadScene final : public engine::Component {
public:
    static void Describe(engine::Type<LoadScene>& type);

    /// What the bar is given: slow at first, then fast, and past 1 before the load is done.
    double Progress() const;

    /// From the frame in which the main scene is in.
    static inline engine::ClassWide<bool> finished;

    engine::Ref<engine::ProgressBar> slider;

private:
    void Created() override;
    void Started() override;
    engine::Routine Follow(std::shared_ptr<const engine::SceneLoad> load);
    void ShowProgress(double loaded);

    double progress = 0;
};
