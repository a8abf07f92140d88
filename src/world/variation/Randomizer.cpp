/*
 * Varies the track by choosing among nodes or shifting them. The randomizers arrive at an index
 * and hand it to KeepOnly, which queues the matching branch in visits and deactivates the rest,
 * while SelectorOffset and Mirror change only the local x of nodes. RandomizerHold derives its
 * index from z and a class-wide start, so the value set in Initialize decides the pattern for
 * every instance until the next call.
 */
#include "world/variation/Randomizer.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

constexpr double kLaneOffset = 20;
constexpr double kDistrictLength = 3000;
constexpr std::array kDistricts{0, 1, 2, 3, 0, 4, 5, 1, 0, 2, 4, 1, 3, 2, 0, 5, 1, 0, 3, 1, 3};
constexpr int kDistrictCount = kDistricts.size();

int AnyIndexOf(const auto& list) { return Random::Range(0, static_cast<int>(list.size())); }

void SetLocalX(Node& node, double x) { node.setLocalPosition({x, node.localPosition().y, node.localPosition().z}); }

}  // namespace

ENGINE_COMPONENT(RandomizerOne);
ENGINE_COMPONENT(RandomizerTarget);
ENGINE_COMPONENT(RandomizerHold);
ENGINE_COMPONENT(SelectorOffset);
ENGINE_COMPONENT(Mirror);

void Randomizer::InitializeRandomizer() {
    for (const Ref<Node>& child : node().children()) child->SetActive(false);
}

// The kept branch is queued but not activated here. A choice outside the list matches no index, so
// every branch is deactivated, and an empty list leaves visits as it was.
void Randomizer::KeepOnly(int choice, const Nodes& branches, Nodes& visits) {
    for (int index = 0; index < std::ssize(branches); ++index) {
        if (index == choice) {
            visits.push_back(branches[index]);
        } else {
            branches[index]->SetActive(false);
        }
    }
}

void RandomizerOne::PerformRandomizer(Nodes& visits) {
    const Nodes branches = node().children();
    KeepOnly(AnyIndexOf(branches), branches, visits);
}

void RandomizerTarget::Describe(Type<RandomizerTarget>& type) { type.Field("Targets", &RandomizerTarget::Targets); }

void RandomizerTarget::PerformRandomizer(Nodes& visits) { KeepOnly(AnyIndexOf(Targets), Targets, visits); }

void RandomizerHold::Describe(Type<RandomizerHold>& type) { type.Field("children", &RandomizerHold::children); }

void RandomizerHold::Initialize() { startIndex = AnyIndexOf(kDistricts); }

void RandomizerHold::PerformRandomizer(Nodes& visits) {
    // Doubling the start can still reach all 21 entries, because 21 is odd. For z 6500 and a start
    // of 20 the sum is 2 + 40 = 42, which wraps to entry 0.
    const int district = FloorToInt(node().position().z / kDistrictLength) + 2 * *startIndex;
    // A C++ remainder keeps the sign of its left side, so the count is added for places behind z
    // 0: district -1 gives -1 + 21 = 20, the last entry.
    KeepOnly(kDistricts[(district % kDistrictCount + kDistrictCount) % kDistrictCount], children, visits);
}

void SelectorOffset::RandomOffsets::Describe(Type<RandomOffsets>& type) {
    type.Field("left", &RandomOffsets::left).Field("mid", &RandomOffsets::mid).Field("right", &RandomOffsets::right);
}

void SelectorOffset::Describe(Type<SelectorOffset>& type) {
    type.Field("randomOffsets", &SelectorOffset::randomOffsets);
}

void SelectorOffset::ChooseRandomOffset() {
    std::vector<double> allowed;
    if (randomOffsets.left) allowed.push_back(-kLaneOffset);
    if (randomOffsets.mid) allowed.push_back(0);
    if (randomOffsets.right) allowed.push_back(kLaneOffset);
    // With no lane allowed the node keeps its x, and no index is drawn from an empty list.
    if (!allowed.empty()) SetLocalX(node(), allowed[AnyIndexOf(allowed)]);
}

void Mirror::Created() {
    TrackContent::Created();
    children = node().children();
}

void Mirror::OnActivate() {
    const int sign = 2 * Random::Range(0, 2) - 1;
    // The sign multiplies the current x, not the one first laid out, so flips carry over: 20
    // becomes -20, and another -1 brings it back to 20.
    for (const Ref<Node>& child : children) SetLocalX(*child, child->localPosition().x * sign);
}
