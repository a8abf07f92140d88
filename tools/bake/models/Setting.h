#pragma once

#include <functional>

#include "bake/common/Yaml.h"

namespace bake {

/// What a shape takes over from the groups and parts around it.
struct Setting {
    /// Takes a point to the model's frame.
    std::function<engine::Vec3(engine::Vec3)> place = std::identity{};
    /// Whether `place` reflects, and so turns faces inside out.
    bool reflects = false;
    /// Whether left and right bones change places.
    bool swapsSides = false;
    engine::Color color = engine::kWhite;
    double glow = 0;
    double crease = 65;
    double detail = 1;
    Yaml bone;
    int depth = 0;

    /// The setting of a shape's own points, or of its members: with its placement and looks added.
    Setting Inside(const Yaml& shape) const;
    Setting Moved(engine::Vec3 offset, engine::Quat turn, engine::Vec3 scale) const;
    Setting Mirrored(engine::Vec3 axis) const;

private:
    Setting Wrapped(const Yaml& ball) const;
};

/// The unit vector for "x", "-y" and so on.
engine::Vec3 ReadAxis(const Yaml& name);

}  // namespace bake
