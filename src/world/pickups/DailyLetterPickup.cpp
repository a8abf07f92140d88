/*
 * One manager holds the current letter and pushes it to the pickups that registered with it on
 * creation. Taking a letter credits the player and schedules a new fetch, whose result reaches the
 * registered pickups together. A letter of 0 keeps them hidden.
 */
#include "world/pickups/DailyLetterPickup.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/stats/GameStats.h"

using namespace engine;

namespace {

constexpr double kSecondsToNextLetter = 2;

}  // namespace

ENGINE_COMPONENT(DailyLetterPickup);
ENGINE_COMPONENT(DailyLetterPickupManager);

void DailyLetterPickup::Describe(Type<DailyLetterPickup>& type) {
    type.Base<IPickup>()
        .Field("LetterMesh", &DailyLetterPickup::LetterMesh)
        .Field("Letters", &DailyLetterPickup::Letters);
}

void DailyLetterPickup::Created() {
    DailyLetterPickupManager::Instance()->InitializePickup(*this);
    IPickup::Created();
}

void DailyLetterPickup::SetLetter(char newLetter) {
    letter = newLetter;
    // The letter is an offset from 'A', so 'C' picks index 2. A letter below 'A' or past the end
    // of the list leaves the former mesh in place.
    if (letter >= 'A' && letter - 'A' < std::ssize(Letters)) LetterMesh->mesh = Letters[letter - 'A'];
    // An inactive pickup only stores the letter; OnActivate settles its visibility later.
    if (node().activeInHierarchy()) SetVisible(HasDailyLetter());
}

void DailyLetterPickup::OnActivate() {
    IPickup::OnActivate();
    // Must follow the base call, which shows the pickup whether or not there is a letter.
    SetVisible(HasDailyLetter());
}

void DailyLetterPickup::Grant() {
    GameStats& stats = GameStats::Instance();
    stats.AddScoreForPickup(PropType::letters);
    PlayerInfo::Instance().PickedupLetter(letter);
    stats.setLetterPickups(stats.letterPickups() + 1);
    DailyLetterPickupManager::Instance()->UpdateLetterSoon();
}

Ref<DailyLetterPickupManager> DailyLetterPickupManager::Instance() {
    if (!*instance) instance = Scene::Create("DailyLetterPickupManager").Add<DailyLetterPickupManager>();
    return *instance;
}

void DailyLetterPickupManager::InitializePickup(DailyLetterPickup& pickup) {
    pickups.emplace_back(pickup);
    pickup.SetLetter(letter);
}

void DailyLetterPickupManager::UpdateLetter() {
    letter = PlayerInfo::Instance().GetNewDailyLetter();
    for (const Ref<DailyLetterPickup>& pickup : pickups) {
        // Pickups are not removed from the list when they go, so empty references are passed over.
        if (pickup) pickup->SetLetter(letter);
    }
}

void DailyLetterPickupManager::UpdateLetterSoon() {
    CallAfter("UpdateLetter", kSecondsToNextLetter, [this] { UpdateLetter(); });
}
