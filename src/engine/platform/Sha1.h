#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The 20 bytes of the SHA-1 digest. It detects damage; it is no defence against tampering.
std::string Sha1(std::string_view bytes);

}  // namespace engine
