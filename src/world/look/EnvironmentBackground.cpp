/*
 * Keeps two rings of elements, monuments and background, as children of a node that follows the
 * camera's z. `ResetBackground` fills the rings with hidden copies parked at the left limit and
 * shows the first few. `Recycle`, begun in `Started`, looks every two seconds for elements past
 * the right limit, parks them again and shows the one whose turn it is. Each ring has one index,
 * which both methods share.
 */
#include "world/look/EnvironmentBackground.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Type.h"
#include "foundation/utility/SceneHelpers.h"
#include "run/character/CharacterCamera.h"

using namespace engine;

ENGINE_COMPONENT(EnvironmentBackground);

namespace {

constexpr double kRecyclePeriod = 2;

// Wraps round: of 5 elements, index 4 is followed by 0. The list must not be empty.
int After(int index, const EnvironmentBackground::Elements& elements) { return (index + 1) % std::ssize(elements); }

int AnyButLast(const EnvironmentBackground::Elements& elements) {
    return Random::Range(0, static_cast<int>(elements.size()) - 1);
}

}  // namespace

void EnvironmentBackground::Describe(Type<EnvironmentBackground>& type) {
    type.Field("currentBackgroundElements", &EnvironmentBackground::currentBackgroundElements)
        .Field("currentMonumentElements", &EnvironmentBackground::currentMonumentElements)
        .Field("leftLimit", &EnvironmentBackground::leftLimit)
        .Field("rightLimit", &EnvironmentBackground::rightLimit);
}

void EnvironmentBackground::ResetBackground(const Elements& monumentTemplates, const Elements& backgroundTemplates) {
    Replace(currentMonumentElements, monumentTemplates);
    if (!currentMonumentElements.empty()) {
        const int first = AnyButLast(currentMonumentElements);
        // A draw that repeats the held index moves on by one, so a reset starts from another index
        // when there are two or more.
        nextMonumentSpawnIndex = first == nextMonumentSpawnIndex ? After(first, currentMonumentElements) : first;
        currentMonumentElements[nextMonumentSpawnIndex]->SetActive(true);
    }

    // Three are placed at once below, so with two the third placing would move the first.
    if (backgroundTemplates.size() <= 2) {
        Replace(currentBackgroundElements, {});
        return Log::Warning("You need to have more then two background element to make it work!");
    }
    Replace(currentBackgroundElements, backgroundTemplates);
    nextBackgroundSpawnIndex = AnyButLast(currentBackgroundElements);
    // From a draw of 0 among 4, elements 1, 2 and 3 are placed and 3 stays the index. With limits
    // of -300 and 300 they stand at -99, 0 and 150.
    for (const double x : {leftLimit * 0.33, 0.0, rightLimit * 0.5}) {
        nextBackgroundSpawnIndex = PlaceElement(nextBackgroundSpawnIndex, currentBackgroundElements, x);
    }
}

void EnvironmentBackground::Created() { characterCamera = CharacterCamera::Instance(); }

void EnvironmentBackground::Step() {
    if (characterCamera) node().setPosition({0, 0, characterCamera->node().position().z});
}

Routine EnvironmentBackground::Recycle() {
    for (;;) {
        nextMonumentSpawnIndex = UpdateElementList(currentMonumentElements, nextMonumentSpawnIndex);
        nextBackgroundSpawnIndex = UpdateElementList(currentBackgroundElements, nextBackgroundSpawnIndex);
        co_await Seconds{kRecyclePeriod};
    }
}

int EnvironmentBackground::UpdateElementList(const Elements& elements, int next) const {
    for (const Ref<Node>& element : elements) {
        if (element->localPosition().x <= rightLimit) continue;
        // Hiding comes before showing, because `next` can be this same element, as in a list of
        // one; the other order would leave it hidden.
        element->SetActive(false);
        element->setLocalPosition({leftLimit, 0, 0});
        element->Get<MoveGameObject>()->model->setLocalScale(kZero);
        elements.at(next)->SetActive(true);
        next = After(next, elements);
    }
    return next;
}

int EnvironmentBackground::PlaceElement(int index, const Elements& elements, double x) {
    index = After(index, elements);
    elements[index]->SetActive(true);
    elements[index]->setLocalPosition({x, 0, 0});
    return index;
}

void EnvironmentBackground::Replace(Elements& elements, std::span<const Ref<Node>> templates) {
    // `templates` must not view `elements` itself, which is emptied before the copying.
    for (const Ref<Node>& old : std::exchange(elements, {})) {
        if (old) old->Destroy();
    }
    for (const Ref<Node>& original : templates) {
        Node& element = Scene::Clone(*original, node());
        element.SetActive(false);
        element.setLocalPosition({leftLimit, 0, 0});
        element.setLocalRotation(kNoRotation);
        elements.push_back(element);
    }
}
