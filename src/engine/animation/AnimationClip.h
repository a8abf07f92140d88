#pragma once

#include <glm/ext/vector_double4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

/// What happens at a clip's end: it is disabled, starts over, or stays enabled in its last pose.
ENGINE_ENUM(Wrap, Once, Loop, Clamp);

/// Keyed local placements of nodes, by their names, and the messages to send along the way.
class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale };

    struct Channel {
        /// A quaternion as x, y, z, w; or a vector with w unused.
        glm::dvec4 Sample(double time) const;

        /// "." is the player's own node.
        std::string node;
        Property property = Property::Position;
        std::vector<double> times;
        std::vector<glm::dvec4> values;
    };

    struct Cue {
        double time = 0;
        std::string message;
        std::optional<double> value;
        /// The class of the receiver, or empty for any.
        std::string component;
    };

    /// The asset "clips/<asset>.glb". Different assets may hold clips of one name.
    static std::shared_ptr<AnimationClip> Load(std::string_view asset);

    const std::string& name() const { return clipName; }
    double length() const { return duration; }

    std::string clipName;
    double duration = 0;
    Wrap wrap = Wrap::Once;
    std::vector<Channel> channels;
    std::vector<Cue> events;
};

using ClipAsset = std::shared_ptr<AnimationClip>;

}  // namespace engine
