/*
 * Keeps free coins in a list, lends from its front, takes back at its end and clones the template
 * when it is empty. Coins that shrink away wait in a second queue until Step returns them, and a
 * routine trims the free list at intervals. Step also turns the registered pickups near or ahead
 * of the runner. BorrowedCoins is the layouts' side of this: it remembers what one layout holds.
 */
#include "world/coins/CoinPool.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Type.h"
#include "run/character/Character.h"
#include "world/pickups/IPickup.h"
#include "world/pickups/PickupRotate.h"
#include "world/track/Track.h"
#include "world/track/TrackObject.h"

using namespace engine;

namespace {

/// A pickup stops spinning this far behind the runner.
constexpr double kSpinDistanceBehind = 50;

}  // namespace

ENGINE_COMPONENT(CoinPool);

void CoinPool::Describe(Type<CoinPool>& type) {
    type.Field("coinTemplate", &CoinPool::coinTemplate)
        .Field("numDeletedPerCleanup", &CoinPool::numDeletedPerCleanup)
        .Field("cleanupIntervalInSeconds", &CoinPool::cleanupIntervalInSeconds);
}

Ref<CoinPool> CoinPool::Instance() { return SceneInstance<CoinPool>(); }

void CoinPool::Created() {
    for (const Ref<Node>& child : node().children()) {
        // Laying and taking back both call the coin's TrackObject, so children without one are
        // left out.
        if (child->Get<TrackObject>()) coins.push_back(child);
    }
}

void CoinPool::Enabled() {
    // Keeps a second enabling from leaving two cleanup loops running.
    StopAllRoutines();
    StartRoutine(CleanUp());
}

Node& CoinPool::GetCoin() {
    if (coins.empty()) {
        Node& made = Scene::Clone(*coinTemplate, {0, Track::kOutOfSightY, 0}, kNoRotation);
        made.SetParent(node());
        coins.emplace_back(made);
    }
    Node& coin = *coins.front();
    coins.erase(coins.begin());
    coin.SetActive(true);
    // The count goes up before the comparison, so the peak includes this coin.
    numberOfActiveCoins_high = std::max(numberOfActiveCoins_high, ++numberOfActiveCoins);
    return coin;
}

void CoinPool::Put(Node& coin) {
    coin.SetParent(node());
    // Only the height changes; x and z stay where the coin lay.
    coin.setPosition({coin.position().x, Track::kOutOfSightY, coin.position().z});
    coins.emplace_back(coin);
    --numberOfActiveCoins;
}

void CoinPool::Put(const std::vector<Ref<Node>>& returned) {
    for (const Ref<Node>& coin : returned) Put(*coin);
}

void CoinPool::PutAfterShrinking(const std::vector<Ref<Node>>& leaving) {
    for (const Ref<Node>& coin : leaving) {
        coin->Get<IPickup>()->canPickup = false;
        coin->Get<PickupRotate>()->ShrinkAway();
        // The shrink time is the same for every coin, so appending keeps the queue sorted by
        // goneAt, as PutShrunk needs.
        shrinking.push_back({coin, Time::now() + PickupRotate::kShrinkAwayTime});
    }
}

void CoinPool::PutShrunk() {
    // The first entry not yet due ends the search. With goneAt at 1, 2 and 3 and the time at 2,
    // the first two go back.
    const auto stillShrinking =
        std::ranges::find_if(shrinking, [](const Shrinking& each) { return each.goneAt > Time::now(); });
    for (const Shrinking& each : std::ranges::subrange(shrinking.begin(), stillShrinking)) {
        if (!each.coin) continue;
        // Left until now, because the layout has already let go of the coin and its own Deactivate
        // no longer reaches it.
        each.coin->Get<TrackObject>()->Deactivate();
        Put(*each.coin);
    }
    shrinking.erase(shrinking.begin(), stillShrinking);
}

Routine CoinPool::CleanUp() {
    while (enabled()) {
        // Lent and shrinking coins are not in this list, so only free ones are destroyed.
        for (int destroyed = 0; destroyed <= numDeletedPerCleanup && !coins.empty(); ++destroyed) {
            coins.back()->Destroy();
            coins.pop_back();
        }
        co_await Seconds{cleanupIntervalInSeconds};
    }
}

void CoinPool::Step() {
    if (!shrinking.empty()) PutShrunk();
    if (activeRotatePickups.empty()) return;
    const double runnerZ = Character::Instance()->z;
    // Disabling a rotator takes it off the list, so a copy is walked.
    rotatorsThisFrame = activeRotatePickups;
    for (const Ref<PickupRotate>& rotator : rotatorsThisFrame) {
        // With the runner at 200, a pickup at 149 is switched off and one at 150 still turns.
        if (runnerZ - rotator->Z() > kSpinDistanceBehind) {
            rotator->SetEnabled(false);
        } else {
            rotator->PhasedRotate();
            rotator->Present(runnerZ);
        }
    }
}

void BorrowedCoins::Lay(Vec3 position, Ref<Node> parent) {
    Node& coin = CoinPool::Instance()->GetCoin();
    if (parent) coin.SetParent(parent);
    // Set after the parent, so the coin ends at this world position whatever the move between
    // parents did.
    coin.setPosition(position);
    coin.Get<TrackObject>()->Activate();
    coins.emplace_back(coin);
}

// Keeps the list, so the coins can still be returned afterwards.
void BorrowedCoins::Deactivate() {
    for (const Ref<Node>& coin : coins) coin->Get<TrackObject>()->Deactivate();
}

void BorrowedCoins::ShrinkAway() {
    CoinPool::Instance()->PutAfterShrinking(coins);
    // The pool has copied the references into its queue, so a later Return does not put these
    // coins back twice.
    coins.clear();
}

void BorrowedCoins::Return() {
    if (coins.empty()) return;
    CoinPool::Instance()->Put(coins);
    coins.clear();
}
