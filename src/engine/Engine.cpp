/*
 * Drives one frame of the game in a fixed order and tells the scene's components when the app
 * changes state. A step moves the clock, input and adverts first, then runs touches, loading,
 * hooks, routines, physics and animation, and ends with visibility, sound, a requested quit and
 * clean-up. The quit flags are class-wide, so they don't pass from one engine to the next.
 */
#include "engine/Engine.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AdvertClient.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/text/GlyphCache.h"

namespace engine {
namespace {

ClassWide<bool> quitRequested{false};
ClassWide<bool> quitDone{false};

template <class... Args>
void Notify(void (Component::*hook)(Args...), Args... args) {
    // The list is taken before the hooks run, and a hook may destroy components further down it,
    // so a Ref is checked when its turn comes.
    for (const Ref<Component>& listed : Scene::root().GetAllInChildren<Component>()) {
        if (Component* component = listed.get()) component->Guarded([&] { (component->*hook)(args...); });
    }
}

}  // namespace

Engine::Engine(Options options) {
    // Comes first, so that the folders and the seed set below aren't wiped.
    ResetClassWideState();
    Folders::Set(std::move(options.dataFolder), std::move(options.assetFolder));
    Random::SetPlatformSeed(options.seed);
}

Engine::~Engine() {
    // Components may still use class-wide state while they are destroyed, so that is reset last.
    Scene::Clear();
    ResetClassWideState();
}

void Engine::Step() {
    Clock::Advance(Time::kStep);
    Input::BeginFrame();
    AdvertClient& adverts = AdvertClient::Instance();
    adverts.DeliverAnswers();
    // While this holds, the frame ends here: game time, hooks and a requested quit wait, though
    // the clock has moved on.
    if (adverts.StepCover()) return Audio::Hold(Time::realDelta());

    Scheduler& scheduler = Scheduler::Instance();
    Time::Advance();

    TouchRouter::Instance().Step();
    Scene::ContinueLoading();
    scheduler.RunStartHooks();
    scheduler.RunStepHooks();
    scheduler.RunRoutines(Routine::Phase::Frame);
    PhysicsWorld::Instance().DeliverContacts();
    ClipPlayer::AdvanceAll();

    scheduler.RunStartHooks();  // What this frame enabled is started before it is first drawn.
    scheduler.RunLateHooks();

    Renderer::UpdateVisibility();

    scheduler.RunRoutines(Routine::Phase::EndOfFrame);
    Audio::Step(Time::realDelta());
    if (*quitRequested) App::Quit();
    scheduler.FreeDestroyed();
    GlyphCache::Instance().Trim();
}

void App::SetFocused(bool focused) {
    if (!focused) Input::CancelTouch();
    Notify(&Component::AppFocused, focused);
}

void App::SetPaused(bool paused) { Notify(&Component::AppPaused, paused); }

void App::Quit() {
    // Marked before the hooks run, so a Quit called from one of them returns at once.
    if (std::exchange(*quitDone, true)) return;
    SetPaused(true);
    Notify(&Component::AppQuitting);
}

void App::RequestQuit() { quitRequested = true; }

bool App::hasQuit() { return *quitDone; }

}  // namespace engine
