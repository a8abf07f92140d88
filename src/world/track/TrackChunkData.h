#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// An author's record of a set of roads.
struct Road {
    static void Describe(engine::Type<Road>& type);

    bool isRandom = false;
    int randomNum = 0;
    std::vector<engine::Ref<engine::Node>> road;
};

/// An author's notes on a chunk's ground. They travel with the content; the track doesn't read them.
class TrackChunkData final : public engine::Component {
public:
    static void Describe(engine::Type<TrackChunkData>& type);

    bool groundRandom = false;
    int roadNum = 0;
    std::vector<Road> roads;
};
