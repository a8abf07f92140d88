#pragma once

#include <string_view>

// Damage that the picture decoder handles badly, so that such a file must not reach it.

namespace engine {

/// Whether any of the JPEG's code tables claims more than the 256 codes a table holds. The decoder trusts those
/// counts and writes past its arrays. Every marker of a table is looked at, even one that is only a pair of bytes
/// inside other data: a sound file is at worst refused, never let through.
bool HasOverfullCodeTable(std::string_view jpeg);

/// Whether a chunk of the PNG, before its end, claims more bytes than are left. The decoder would set memory aside
/// for what the chunk claims, up to gigabytes, before it finds that the file is short.
bool HasChunkPastTheEnd(std::string_view png);

}  // namespace engine
