/*
 * Holds what the bakers share: finding content, skipping assets that are up to date, writing,
 * spreading work over threads, and the frame of main. RunBaker turns the arguments into a Job and
 * hands it to the baker, whose exceptions come back as an exit code.
 */
#include "bake/common/Baker.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/core/Files.h"

namespace bake {

namespace fs = std::filesystem;

std::vector<std::string> Job::Files(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> files;
    std::error_code absent;
    // A missing folder sets the error code and gives an empty list, not an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(content) / folder, absent)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the results repeatable.
    std::ranges::sort(files);
    return files;
}

bool Job::IsUpToDate(std::string_view asset, std::span<const std::string> sources) const {
    std::error_code absent;
    const fs::file_time_type baked = fs::last_write_time(fs::path(assets) / asset, absent);
    // Equal times count as out of date. The running program is checked as well, so a rebuilt baker
    // bakes everything again.
    const auto isOlder = [baked](const std::string& file) { return fs::last_write_time(file) < baked; };
    return !absent && isOlder("/proc/self/exe") && std::ranges::all_of(sources, isOlder);
}

void Job::Write(std::string_view asset, std::string_view bytes) const {
    engine::WriteFile(fs::path(assets) / asset, bytes);
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence the minimum of one. The futures are declared after
    // the counter and so destroyed first, and destroying them waits for their threads; the counter
    // thus outlives its users even when get throws.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each index is handed out once, in no fixed order across threads, so work must bear
            // being called concurrently. A failure ends only the worker it happens in.
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}

int RunBaker(int argc, char** argv, const std::function<void(const Job&)>& bakeAll) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} CONTENT ASSETS\n", argv[0]);
        return 2;
    }
    try {
        bakeAll(Job{argv[1], argv[2]});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace bake
