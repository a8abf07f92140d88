#pragma once

#include <string>

#include "engine/core/JsonFwd.h"

/// Puts the rows of a ranking reply into the profile, and saves it. An element that holds nothing is skipped.
/// Gives false, and stores nothing, when the reply is no list, an empty one, or has a value of the wrong kind.
bool StoreRankRows(const engine::Json& reply);

/// Reads a member of one of the service's objects, if it is there. Throws when it is of the wrong kind.
void ReadRankMember(const engine::Json& object, const char* key, std::string& field);
void ReadRankMember(const engine::Json& object, const char* key, int& field);
