/*
 * Replaces a file by writing a draft beside it, flushing that to disk, renaming it over the old
 * file and then flushing the folder. The rename swaps the name in one step, so a reader finds the
 * old content or the new, not a mix. The flush has to come before the rename, or a power cut could
 * leave the new name on bytes that never reached the disk.
 */
#include "engine/platform/DurableFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr std::int64_t kNanosecondsPerTick = 100;

// One write may take only part of the bytes, or be interrupted by a signal (EINTR), so the loop
// carries on with what is left.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// On failure `errno` has the reason.
bool WriteAndFlush(const std::string& path, std::string_view bytes, std::optional<DateTime> writeTime) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    bool written = WriteAll(file, bytes);
    // Set after the writing, which would change the time again, and before fsync, so that the
    // flush covers it too.
    if (written && writeTime) SetLastWriteTimeUtc(path, *writeTime);  // The bytes matter more than their date.
    written = written && fsync(file) == 0;
    // The close stands first so that it also happens when the writing failed.
    return close(file) == 0 && written;
}

/// Makes a rename in the folder last. Not every file system can, so a refusal is no failure.
void FlushFolder(const std::filesystem::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes, std::optional<DateTime> writeTimeUtc) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;  // A folder that can't be made shows as a failed write.
    std::filesystem::create_directories(folder, ignored);

    // In the same folder as the target, since a rename can't cross file systems.
    const std::string draft = path + ".new";
    if (!WriteAndFlush(draft, bytes, writeTimeUtc) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Read before unlink, which may overwrite errno.
        const std::string reason = std::generic_category().message(errno);
        unlink(draft.c_str());
        throw Error("Could not write {}: {}", path, reason);
    }
    FlushFolder(folder);
}

std::optional<DateTime> LastWriteTimeUtc(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    constexpr std::int64_t kLatestSecond = 200'000'000'000;  // Well inside the calendar.
    // Times before 1970 read as 1970. The upper limit also keeps the product in range: 2e11
    // seconds of 1e7 ticks are 2e18, which fits in 64 bits.
    const std::int64_t seconds = std::clamp<std::int64_t>(status.st_mtim.tv_sec, 0, kLatestSecond);
    return DateTime::UnixEpoch() +
           TimeSpan{seconds * TimeSpan::kTicksPerSecond + status.st_mtim.tv_nsec / kNanosecondsPerTick};
}

bool SetLastWriteTimeUtc(const std::string& path, DateTime time) {
    // Not below zero, so that the remainder can't be negative. 15,000,000 ticks become 1 second
    // and 500,000,000 nanoseconds.
    const std::int64_t ticks = std::max<std::int64_t>((time - DateTime::UnixEpoch()).ticks, 0);
    const std::array<timespec, 2> accessAndWrite = {
        timespec{0, UTIME_OMIT},
        timespec{ticks / TimeSpan::kTicksPerSecond, ticks % TimeSpan::kTicksPerSecond * kNanosecondsPerTick}};
    return utimensat(AT_FDCWD, path.c_str(), accessAndWrite.data(), 0) == 0;
}

}  // namespace engine
