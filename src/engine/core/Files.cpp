/*
 * Reads and writes whole files as raw bytes, with no newline translation. A failed read gives an
 * empty optional, while a failed write throws.
 */
#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since it was measured fails here instead of giving padded bytes.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // A folder that can't be made shows as a failed write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so a late write error shows in the check below.
    file.close();
    if (!file) throw Error("Could not write {}", path);
}

}  // namespace engine
