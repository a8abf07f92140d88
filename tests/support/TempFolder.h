#pragma once

#include <string>

/// A new, empty folder that is removed with its contents at the end of a test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return folder; }

private:
    std::string folder;
};
