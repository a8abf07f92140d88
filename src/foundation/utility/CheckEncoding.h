#pragma once

#include "engine/platform/Sha1.h"

class CheckEncoding {
public:
    /// The 20-byte digest of any bytes. Texts are UTF-8 throughout the game; pass other encodings as their bytes.
    static std::string ComputeSHA1(std::string_view data) { return engine::Sha1(data); }
};
