/*
 * Settles which parts of a newly laid chunk appear. One pass walks the chunk in a single go and
 * lets its randomizers choose; the nodes it kept are then sorted and switched on over several
 * frames. Spawn points held back from that pass decide last, after the rest has been activated.
 */
#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "world/track/Track.h"
#include "world/variation/SpawnUpgrade.h"

using namespace engine;

namespace {

constexpr int kGroundLayer = 16;
constexpr std::size_t kActivationsPerFrame = 4;

/// What one pass over a chunk has kept.
struct Choices {
    struct Visited {
        Ref<Node> node;
        /// The ground comes first, and nearer things before farther ones.
        std::pair<bool, double> rank;
    };

    std::vector<Visited> nodes;
    std::vector<Ref<SpawnUpgrade>> spawnPoints;
};

/// Goes breadth first, entering only the branches that the randomizers keep.
Choices Choose(Ref<Node> root, bool deferSpawnPoints) {
    Choices choices;
    Randomizer::Nodes visits{root};
    // The list grows while it is walked, so its size is read anew each time and entries are
    // reached by index; growth would invalidate iterators.
    for (std::size_t next = 0; next < visits.size(); ++next) {
        Node& node = *visits[next];
        if (const Ref<SpawnUpgrade> spawnPoint = node.Get<SpawnUpgrade>(); spawnPoint && deferSpawnPoints) {
            // Its children are not entered in this pass; DecideSpawnPoints later switches on what
            // it shows.
            choices.spawnPoints.push_back(spawnPoint);
            continue;
        }
        // The offset has to be chosen first, because the rank below reads the node's position.
        if (const Ref<SelectorOffset> offset = node.Get<SelectorOffset>()) offset->ChooseRandomOffset();
        choices.nodes.push_back({node, {Track::IsLowPriority(node), node.position().z}});
        if (const Ref<Randomizer> randomizer = node.Get<Randomizer>()) {
            randomizer->PerformRandomizer(visits);
        } else {
            for (int child = 0; child < node.childCount(); ++child) visits.emplace_back(node.child(child));
        }
    }
    // False sorts before true, so ground at z 90 still precedes an obstacle at z 10; z only
    // decides within each group.
    std::ranges::stable_sort(choices.nodes, {}, &Choices::Visited::rank);
    return choices;
}

void DecideSpawnPoints(std::vector<Ref<SpawnUpgrade>>& spawnPoints) {
    std::ranges::stable_sort(spawnPoints, {},
                             [](const Ref<SpawnUpgrade>& point) { return point->node().position().z; });
    Randomizer::Nodes shown;
    for (const Ref<SpawnUpgrade>& point : spawnPoints) point->PerformRandomizer(shown);
    for (const Ref<Node>& pickup : shown) pickup->SetActive(true);
}

}  // namespace

bool Track::IsLowPriority(const Node& node) { return node.layer() != kGroundLayer; }

Routine Track::PerformRecursiveRandomizer(Ref<Node> parent, bool sortSpawnUpgrades) {
    Choices choices = Choose(parent, sortSpawnUpgrades);
    std::size_t activated = 0;
    for (const Choices::Visited& visited : choices.nodes) {
        // A node may have vanished during an earlier wait.
        if (visited.node) visited.node->SetActive(true);
        // Ten nodes wait after the fourth and the eighth, so the last two are switched on in the
        // third frame, together with the spawn points' choices.
        if (++activated % kActivationsPerFrame == 0) co_await NextFrame{};
    }
    // Without `sortSpawnUpgrades` this list is empty, as the spawn points were then treated like
    // other nodes in the walk.
    DecideSpawnPoints(choices.spawnPoints);
}
