#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Objects keep their document order; integers and decimals are distinct kinds.
using Json = nlohmann::ordered_json;

}  // namespace engine
