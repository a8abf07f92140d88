/*
 * Loads the main scene in the background while a bar shows how far it is. `Started` launches
 * `Follow`, which updates the bar once a frame until the load is done, then waits briefly and
 * switches this screen off.
 */
#include "foundation/startup/LoadScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Bars.h"

using namespace engine;

ENGINE_COMPONENT(LoadScene);

namespace {

constexpr std::string_view kMainScene = "Merge";
constexpr double kLingerSeconds = 1;

constexpr double kSlowRate = 0.5;
constexpr double kSprintFrom = 0.6;
constexpr double kSprintRate = 3;

}  // namespace

void LoadScene::Describe(Type<LoadScene>& type) { type.Field("slider", &LoadScene::slider); }

double LoadScene::Progress() const {
    // Slow at first, then a sprint: 0.5 gives 0.25, 0.6 gives 0.3 and 0.8 already gives 1.
    return progress * kSlowRate + std::max(progress - kSprintFrom, 0.0) * kSprintRate;
}

void LoadScene::Created() {
    if (!slider) Log::Error("LoadScene: slider is not set");
    ShowProgress(0);
}

void LoadScene::Started() { StartRoutine(Follow(Scene::LoadInBackground(std::string(kMainScene)))); }

Routine LoadScene::Follow(std::shared_ptr<const SceneLoad> load) {
    while (!load->done) {
        ShowProgress(load->progress);
        co_await NextFrame{};
    }
    ShowProgress(1);
    // Set while the screen still shows, before the waits below.
    finished = true;
    co_await NextFrame{};  // The front menu is built in these two frames, behind this screen.
    co_await NextFrame{};
    co_await Seconds{kLingerSeconds};
    node().SetActive(false);
}

void LoadScene::ShowProgress(double loaded) {
    progress = loaded;
    if (slider) slider->setValue(Progress());
}
