#pragma once

#include "bake/models/Clip.h"
#include "bake/models/Model.h"

namespace bake {

/// The bytes of a binary glTF file. That format is right-handed, so x is mirrored on the way.
std::string ToGlb(const Model& model, const std::string& name);
std::string ToGlb(const Clip& clip);

}  // namespace bake
