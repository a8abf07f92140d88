/*
 * Stores a payload as digest-guarded copies and finds a whole one again. Save builds the copy in
 * memory, Targets picks the files to replace, and WriteCopies replaces them one by one, dating
 * each later than the newest file there is. Load lists candidates in order of preference and
 * returns the first payload that TryLoadFile accepts. Saving and loading share no state but the
 * files and their write times, which decide both the slot that is overwritten next and the copy
 * that is tried first.
 */
#include "foundation/storage/FileUtil.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DurableFiles.h"
#include "foundation/utility/CheckEncoding.h"

using namespace engine;
namespace fs = std::filesystem;

namespace Tervo::Common {
namespace {

/// Far beyond any real copy. A larger file is taken as damaged without being read.
constexpr std::uintmax_t kLargestCopyBytes = 16 << 20;
/// The least gap between two copies' write times. The system stamps writes in quick succession alike.
constexpr TimeSpan kLeastAgeGap{TimeSpan::kTicksPerMillisecond};
constexpr TimeSpan kPastMargin{TimeSpan::kTicksPerMinute};

std::string Digest(std::string_view secret, std::string_view payload) {
    return CheckEncoding::ComputeSHA1(std::string(secret).append(payload));
}

// With a 20-byte digest, a payload of 3 bytes makes a copy of 4 + 20 + 4 + 3 = 31 bytes.
// TryLoadFile reads the parts back in this order.
std::string MakeCopy(std::string_view secret, std::string_view payload) {
    const std::string digest = Digest(secret, payload);
    ByteWriter writer;
    for (const std::string_view part : {std::string_view(digest), payload}) {
        writer.WriteInt(static_cast<int>(part.size()));
        writer.WriteBytes(part);
    }
    return writer.bytes();
}

constexpr auto WriteTime = FileUtil::GetLastWriteTimeUtc;

std::vector<std::string> NewestFirst(std::vector<std::string> files) {
    std::ranges::sort(files);  // So that ties don't depend on the order of the folder's listing.
    // Stable, so files with equal times keep the order by name from the first sort. A file without
    // a write time counts as the earliest date and comes last.
    std::ranges::stable_sort(files, std::greater{}, WriteTime);
    return files;
}

/// Dates the newest file a minute ago if it lies in the future, keeping the files' order.
void MoveOutOfFuture(const std::vector<std::string>& newestFirst) {
    // The list must not be empty. GetMostRecentSlot returns before calling this when it is.
    const TimeSpan ahead = WriteTime(newestFirst.front()) - Clock::UtcNow();
    if (ahead <= TimeSpan{}) return;
    // The oldest goes first, so the order holds even if the process dies half way.
    for (auto file = newestFirst.rbegin(); file != newestFirst.rend(); ++file) {
        const TimeSpan age = WriteTime(*file) - DateTime{};
        // All files move by the same amount, which keeps their gaps. If the newest is 10 minutes
        // ahead and another 8, they end up 1 and 3 minutes in the past. The lower bound keeps a
        // very old file from going below the earliest date.
        SetLastWriteTimeUtc(*file, DateTime{} + std::max(age - ahead - kPastMargin, TimeSpan{}));
    }
}

std::vector<std::string> Targets(const std::string& path, int redundancy, int slots) {
    if (redundancy <= 0 && slots <= 0) return {path};
    std::vector<std::string> targets;
    // Future times are moved back before anything is written, so that NextWriteTime can use the
    // present time instead of counting on from a future one.
    int slot = FileUtil::GetMostRecentSlot(path, true);
    for (int copy = 0; copy <= redundancy; ++copy) {
        // Wraps to 0 after the last slot. With 3 slots, the newest being 1, and a redundancy of 1,
        // the targets are slots 2 and 0. A newest slot of -1 starts at 0.
        slot = slot < slots - 1 ? slot + 1 : 0;
        targets.push_back(fmt::format("{}.{}", path, slot));
    }
    return targets;
}

// Asked again for each copy, so that the copies of one save also get distinct, rising times. If
// the clock has not moved since the newest file was written, the new one is dated a millisecond
// after that file.
DateTime NextWriteTime(const std::string& path) {
    const std::vector<std::string> files = FileUtil::GetFilesForPath(path, false);
    return files.empty() ? Clock::UtcNow() : std::max(Clock::UtcNow(), WriteTime(files.front()) + kLeastAgeGap);
}

/// Returns whether any copy was written; `reason` gets the cause of a failure.
bool WriteCopies(const std::string& path, std::string_view copy, int redundancy, int slots, std::string& reason) {
    bool written = false;
    // The targets are fixed before the first write, so the copies written here don't shift the
    // choice of slots. A failure moves on to the next target, and `reason` keeps the last one.
    for (const std::string& target : Targets(path, redundancy, slots)) {
        try {
            ReplaceFile(target, copy, NextWriteTime(path));
            written = true;
        } catch (const Error& error) {
            reason = error.what();
        }
    }
    return written;
}

std::vector<std::string> Candidates(const std::string& path, const std::optional<std::string>& alternatePath,
                                    bool bareFilesLast) {
    // Without an alternate path the bare file takes its place among the slots by time, whatever
    // `bareFilesLast` says.
    if (!alternatePath) return FileUtil::GetFilesForPath(path, false);
    std::vector<std::string> candidates = FileUtil::GetFilesForPath(path, bareFilesLast);
    // Every candidate of `path` comes before those of `alternatePath`, even if the latter are
    // newer. Times are compared within one path's list, and between the two bare files below.
    std::ranges::copy(FileUtil::GetFilesForPath(*alternatePath, bareFilesLast), std::back_inserter(candidates));
    if (!bareFilesLast) return candidates;
    for (const std::string& bare : NewestFirst({path, *alternatePath})) {
        if (LastWriteTimeUtc(bare)) candidates.push_back(bare);
    }
    return candidates;
}

}  // namespace

void FileUtil::Save(const std::string& path, std::string_view data, std::string_view secret, int offset, int length,
                    int redundancy, int slots, const std::optional<std::string>& alternatePath, int alternateRedundancy,
                    int alternateSlots) {
    if (offset < 0) throw std::out_of_range("offset");
    const std::int64_t rest = std::ssize(data) - offset;
    const std::int64_t count = length == -1 ? rest : length;
    // Also catches an offset past the end: `rest` is then negative, so a length of -1 gives a
    // negative count and a length from 0 up exceeds `rest`.
    if (count < 0 || count > rest) throw std::out_of_range("length");

    const std::string copy = MakeCopy(secret, data.substr(offset, count));
    std::string reason;
    bool written = WriteCopies(path, copy, redundancy, slots, reason);
    // `|=` doesn't short-circuit, so the alternate path is written even when the first has
    // succeeded. One copy at either path is enough for the save to count.
    if (alternatePath) written |= WriteCopies(*alternatePath, copy, alternateRedundancy, alternateSlots, reason);
    if (written) return;
    Log::Warning("{}", reason);
    throw Error("All attempts to write failed");
}

std::string FileUtil::Load(const std::string& path, std::string_view secret,
                           const std::optional<std::string>& alternatePath, bool useLastModifiedPathIfNoSlots) {
    const std::vector<std::string> candidates = Candidates(path, alternatePath, useLastModifiedPathIfNoSlots);
    if (candidates.empty()) throw FileNotFound();
    for (const std::string& file : candidates) {
        if (std::optional<std::string> payload = TryLoadFile(file, secret)) return std::move(*payload);
    }
    throw Error("File is corrupt along with all redundant files");
}

std::optional<std::string> FileUtil::TryLoadFile(const std::string& path, std::string_view secret) {
    std::error_code unreadable;
    // Checks the size first, so that an oversized file is not loaded into memory. On failure
    // `file_size` returns the largest value and sets the error code, which ends here too.
    if (fs::file_size(path, unreadable) > kLargestCopyBytes || unreadable) return std::nullopt;
    try {
        const std::string copy = ReadAllBytes(path);
        ByteReader reader(copy);
        const std::string_view digest = reader.ReadBytes(reader.ReadInt());
        const std::string_view payload = reader.ReadBytes(reader.ReadInt());
        // Both parts are views into `copy`, so the payload becomes a string of its own before
        // `copy` goes away.
        return digest == Digest(secret, payload) ? std::optional<std::string>(payload) : std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;  // Unreadable, or cut short.
    }
}

std::vector<std::string> FileUtil::GetFilesForPath(const std::string& path, bool slotsOnly) {
    const std::string base = fs::path(path).filename();
    std::vector<std::string> files;
    std::error_code absent;
    // With the error code, a folder that is absent gives an empty listing instead of an exception,
    // and so an empty result.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path(), absent)) {
        const std::string name = entry.path().filename();
        // For the base "save", "save.3" is a slot, while "save.bak" is not, as its extension is no
        // number.
        const bool isSlot = name.starts_with(slotsOnly ? base + '.' : base) && GetSlotForPath(name) >= 0;
        const bool isBare = !slotsOnly && EqualsIgnoringCase(name, base);
        if ((isSlot || isBare) && entry.is_regular_file(absent)) files.push_back(entry.path());
    }
    return NewestFirst(std::move(files));
}

int FileUtil::GetMostRecentSlot(const std::string& path, bool fixTimestamps) {
    const std::vector<std::string> files = GetFilesForPath(path, false);
    if (files.empty()) return -1;
    if (fixTimestamps) MoveOutOfFuture(files);
    // The list was sorted before any dates moved. It still holds, because MoveOutOfFuture keeps
    // the order.
    return GetSlotForPath(files.front());
}

int FileUtil::GetSlotForPath(const std::string& path) {
    const std::string extension = fs::path(path).extension();
    // "save.12" gives 12, after `substr` drops the dot, and "save" gives -1.
    return extension.empty() ? -1 : ParseInt(extension.substr(1)).value_or(-1);
}

std::string FileUtil::ReadAllBytes(const std::string& filename) {
    // The size check throws for a missing file. That exception and `overflow_error` are both
    // runtime errors, so TryLoadFile turns them into an empty result.
    if (fs::file_size(filename) > std::numeric_limits<int>::max()) throw std::overflow_error(filename);
    std::optional<std::string> bytes = ReadFile(filename);
    if (!bytes) throw Error("Could not read {}", filename);
    return std::move(*bytes);
}

void FileUtil::WriteAllBytes(const std::string& filename, std::string_view bytes) { ReplaceFile(filename, bytes); }

void FileUtil::ReadFully(ByteReader& stream, std::span<char> buffer) {
    ReadFully(stream, buffer, 0, static_cast<int>(buffer.size()));
}

void FileUtil::ReadFully(ByteReader& stream, std::span<char> buffer, int offset, int count) {
    // A negative count passes this check but is refused by ReadBytes before anything is copied.
    if (offset < 0 || count > std::ssize(buffer) - offset) throw std::out_of_range("count");
    std::ranges::copy(stream.ReadBytes(count), buffer.begin() + offset);
}

void FileUtil::SetLastWriteTimeUtc(const std::string& filename, DateTime time) {
    // The qualifier is needed: without it the call would find this method itself.
    if (!engine::SetLastWriteTimeUtc(filename, time)) throw Error("Could not date {}", filename);
}

DateTime FileUtil::GetLastWriteTimeUtc(const std::string& filename) {
    return LastWriteTimeUtc(filename).value_or(DateTime{});
}

OrderedMap<std::string, std::string> FileUtil::ReadStringStringDictionary(ByteReader& reader) {
    OrderedMap<std::string, std::string> table;
    for (int left = reader.ReadInt(); left > 0; --left) {
        // The key is read in its own statement because two reads among one call's arguments could
        // run in either order. A count of zero or less gives an empty table.
        const std::string key(reader.ReadText());
        table.Set(key, std::string(reader.ReadText()));
    }
    return table;
}

}  // namespace Tervo::Common
