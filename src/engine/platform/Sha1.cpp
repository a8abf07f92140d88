/*
 * Hashes the bytes with one call to OpenSSL and returns the raw digest, not hex text, so it may
 * contain zero bytes.
 */
#include "engine/platform/Sha1.h"

#include <openssl/sha.h>

#include <array>

#include "engine/core/Error.h"

namespace engine {

std::string Sha1(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    if (!SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data())) {
        throw Error("SHA-1 is not available");
    }
    return {digest.begin(), digest.end()};
}

}  // namespace engine
