/*
 * Acts when the runner leaves a tutorial volume. TriggerExited first discards other nodes, a
 * runner who isn't colliding, and exits with no character state, then queues the hint, starts the
 * arrow and sets the helmet permission. The arrow is a child of the camera, moved by a routine
 * that outlasts the exit. Finish writes the completed flag to the profile, and Step reads it to
 * switch the volume off.
 */
#include "run/game/Tutorial.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "ui/slideins/UISliderInController.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

/// In the camera's space.
constexpr Vec3 kArrowPlace{0, 0, 20};
constexpr Vec3 kOutOfView{1000, 1000, 0};
constexpr double kArrowReach = 5;
constexpr Vec2 kArrowScroll{0, -0.035};

}  // namespace

ENGINE_COMPONENT(Tutorial);

void Tutorial::Describe(Type<Tutorial>& type) {
    type.Field("displayText", &Tutorial::displayText)
        .Field("text", &Tutorial::text)
        .Field("displayMesh", &Tutorial::displayMesh)
        .Field("meshDir", &Tutorial::meshDir)
        .Field("time", &Tutorial::time)
        .Field("allowHelmet", &Tutorial::allowHelmet)
        .Field("endTutorial", &Tutorial::endTutorial);
}

void Tutorial::Step() {
    // Contacts still arrive.
    if (PlayerInfo::Instance().tutorialCompleted()) SetEnabled(false);
}

void Tutorial::TriggerExited(Collider& other) {
    const Ref<Game> game = Game::Instance();
    if (other.node().name() != "Character" || game->character->stopColliding) return;
    // He also passes through volumes on the way back to the menu, and while he waits to return to a checkpoint.
    if (!game->characterState()) return;

    if (displayText) {
        if (const Ref<UISliderInController> banners = UISliderInController::Instance()) banners->QueueMessage(text);
    }
    if (displayMesh) StartRoutine(ShowArrow());
    // Set at each accepted exit, so the last volume he left decides, whether it allows the helmet
    // or forbids it.
    game->character->helmet->isAllowed = allowHelmet;
    if (endTutorial) Finish();
}

void Tutorial::Finish() {
    Track::Instance()->SetIsRunningOnTutorialTrack(false);
    Track::Instance()->tutorial = false;
    PlayerInfo::Instance().setTutorialCompleted(true);
}

Routine Tutorial::ShowArrow() {
    const Ref<Node> arrow = CharacterCamera::Instance()->node().Find("Arrow");
    if (!arrow) {
        Log::Error("The camera has no child \"Arrow\".");
        co_return;
    }

    arrow->setLocalRotation(AngleAxis(meshDir, kForward) * AngleAxis(180, kUp));
    arrow->SetActive(true);
    co_await myTween::To(time, [arrow](double t) {
        // The half turn about the up axis leaves that axis alone, so meshDir by itself sets the
        // direction: at 0 the arrow moves from (0, -5, 20) to (0, 5, 20).
        const Vec3 reach = arrow->localRotation() * kUp * kArrowReach;
        const bool inRun = Game::Instance()->IsInGame.Value();
        // Checked at each tick, so the arrow leaves the view when the run is interrupted, while
        // the routine still reaches its end and deactivates it.
        arrow->setLocalPosition(inRun ? Lerp(kArrowPlace - reach, kArrowPlace + reach, t) : kOutOfView);
        arrow->Get<Renderer>()->material()->mainTextureOffset = kArrowScroll * t;
    });
    arrow->SetActive(false);
}
