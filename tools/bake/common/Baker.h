#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One run of a baker: where the content is, and where the assets go.
struct Job {
    std::string content;
    std::string assets;

    /// Every file with that extension under a folder of the content, sorted.
    std::vector<std::string> Files(std::string_view folder, std::string_view extension = ".yaml") const;
    /// Whether the asset is newer than each of `sources` and than the baker itself.
    bool IsUpToDate(std::string_view asset, std::span<const std::string> sources) const;
    void Write(std::string_view asset, std::string_view bytes) const;
};

/// Calls `work` with 0 to count - 1 on all processors, and rethrows the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// The whole of a baker's `main`: reads the two folders from the arguments, bakes, and reports a refusal.
int RunBaker(int argc, char** argv, const std::function<void(const Job&)>& bakeAll);

}  // namespace bake
