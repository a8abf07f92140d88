/*
 * Makes a uniquely named folder and deletes it when the object goes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Error.h"

TempFolder::TempFolder() : folder(std::filesystem::temp_directory_path() / "switchyard-XXXXXX") {
    // mkdtemp replaces the X's in place, so `folder` becomes the real path.
    if (!mkdtemp(folder.data())) throw engine::Error("Could not make {}", folder);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
