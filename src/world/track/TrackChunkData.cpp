/*
 * Names the fields of an author's ground notes for the engine's type description, including the
 * record nested in their list; it computes nothing.
 */
#include "world/track/TrackChunkData.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(TrackChunkData);

void Road::Describe(Type<Road>& type) {
    type.Field("isRandom", &Road::isRandom).Field("randomNum", &Road::randomNum).Field("road", &Road::road);
}

void TrackChunkData::Describe(Type<TrackChunkData>& type) {
    type.Field("groundRandom", &TrackChunkData::groundRandom)
        .Field("roadNum", &TrackChunkData::roadNum)
        .Field("roads", &TrackChunkData::roads);
}
