#pragma once

#include <vector>

#include "engine/core/ClassWide.h"
#include "world/track/TrackObject.h"

/// A node that chooses which of its branches take part each time its chunk is laid.
class Randomizer : public engine::Component {
public:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    /// Appends the branches that it keeps to `visits`, and deactivates the others.
    virtual void PerformRandomizer(Nodes& visits) = 0;
    void InitializeRandomizer();

protected:
    static void KeepOnly(int choice, const Nodes& branches, Nodes& visits);
};

/// Keeps one of its children.
class RandomizerOne final : public Randomizer {
public:
    void PerformRandomizer(Nodes& visits) override;
};

/// Keeps one entry of a list. A node that is listed more often is kept more often.
class RandomizerTarget final : public Randomizer {
public:
    static void Describe(engine::Type<RandomizerTarget>& type);
    void PerformRandomizer(Nodes& visits) override;

    Nodes Targets;
};

/// Makes the same choice as every other of its kind in the same stretch of track, which gives the track districts.
class RandomizerHold final : public Randomizer {
public:
    static void Describe(engine::Type<RandomizerHold>& type);
    /// Shifts the order of the districts for a new run.
    static void Initialize();
    void PerformRandomizer(Nodes& visits) override;

    Nodes children;

private:
    static inline engine::ClassWide<int> startIndex{0};
};

/// Moves its node to one of the allowed lanes.
class SelectorOffset final : public engine::Component {
public:
    struct RandomOffsets {
        static void Describe(engine::Type<RandomOffsets>& type);

        bool left = true;
        bool mid = true;
        bool right = true;
    };

    static void Describe(engine::Type<SelectorOffset>& type);
    void ChooseRandomOffset();

    RandomOffsets randomOffsets;
};

/// Half of the time, moves its children across the centre line.
class Mirror final : public TrackContent {
public:
    void OnActivate() override;

private:
    void Created() override;

    std::vector<engine::Ref<engine::Node>> children;
};
