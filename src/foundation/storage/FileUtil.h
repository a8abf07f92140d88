#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/OrderedMap.h"
#include "foundation/storage/ByteStream.h"

namespace Tervo::Common {

struct FileNotFound : engine::Error {
    FileNotFound() : Error("") {}
};

/// Keeps a payload as checksummed copies in the rotating slot files `path`.0, `path`.1 and so on, and reads back the
/// newest copy that is whole. Which is newest is known from the files' write times alone.
///
/// A copy is the digest's length, the SHA-1 of `secret` and the payload, the payload's length, and the payload.
class FileUtil {
public:
    /// Writes `redundancy` + 1 copies of `length` bytes (-1: all the rest) after the newest slot. A copy that fails
    /// leaves its slot as it was; throws only when all of them fail.
    static void Save(const std::string& path, std::string_view data, std::string_view secret, int offset, int length,
                     int redundancy, int slots, const std::optional<std::string>& alternatePath = {},
                     int alternateRedundancy = 0, int alternateSlots = 0);
    /// Throws `FileNotFound` when there is no copy, and another error when all are damaged.
    static std::string Load(const std::string& path, std::string_view secret,
                            const std::optional<std::string>& alternatePath = {},
                            bool useLastModifiedPathIfNoSlots = true);
    /// One copy's payload, if it is whole.
    static std::optional<std::string> TryLoadFile(const std::string& path, std::string_view secret);

    /// The slot files, and unless `slotsOnly` the bare file, newest first.
    static std::vector<std::string> GetFilesForPath(const std::string& path, bool slotsOnly);
    /// -1 when there is no file or the bare one is newest. `fixTimestamps` moves times in the future back first.
    static int GetMostRecentSlot(const std::string& path, bool fixTimestamps);
    /// Negative for a file that is no slot.
    static int GetSlotForPath(const std::string& path);

    static bool ArraysAreEqual(std::optional<std::string_view> a, std::optional<std::string_view> b) { return a == b; }
    /// These throw when they fail.
    static std::string ReadAllBytes(const std::string& filename);
    static void WriteAllBytes(const std::string& filename, std::string_view bytes);
    static void ReadFully(ByteReader& stream, std::span<char> buffer);
    static void ReadFully(ByteReader& stream, std::span<char> buffer, int offset, int count);
    static void SetLastWriteTimeUtc(const std::string& filename, engine::DateTime time);
    /// The earliest date for a file that is not there.
    static engine::DateTime GetLastWriteTimeUtc(const std::string& filename);

    // A table in a payload is a count, then each key as a text followed by its value.
    template <class E>
    static void WriteEnumStringDictionary(ByteWriter& writer, const engine::OrderedMap<E, std::string>& table) {
        WriteTable(writer, table, KeyName<E>, &ByteWriter::WriteText);
    }
    template <class E>
    static void WriteEnumIntDictionary(ByteWriter& writer, const engine::OrderedMap<E, int>& table) {
        WriteTable(writer, table, KeyName<E>, &ByteWriter::WriteInt);
    }
    static void WriteStringStringDictionary(ByteWriter& writer,
                                            const engine::OrderedMap<std::string, std::string>& table) {
        WriteTable(writer, table, std::identity{}, &ByteWriter::WriteText);
    }

    /// Skips a name that is not exactly a member's.
    template <class E>
    static engine::OrderedMap<E, std::string> ReadEnumStringDictionary(ByteReader& reader) {
        engine::OrderedMap<E, std::string> table;
        for (const auto& [name, value] : ReadStringStringDictionary(reader)) {
            if (const std::optional<E> key = engine::ParseEnum<E>(name)) table.Set(*key, value);
        }
        return table;
    }
    /// Ignores case, and throws for a name that is no member's.
    template <class E>
    static engine::OrderedMap<E, int> ReadEnumIntDictionary(ByteReader& reader) {
        engine::OrderedMap<E, int> table;
        for (int left = reader.ReadInt(); left > 0; --left) {
            const std::string_view name = reader.ReadText();
            const std::optional<E> key = engine::ParseEnum<E>(name, engine::Case::Ignored);
            if (!key) throw engine::Error("\"{}\" is not a {}", name, engine::TableOf<E>().name());
            table.Set(*key, reader.ReadInt());
        }
        return table;
    }
    static engine::OrderedMap<std::string, std::string> ReadStringStringDictionary(ByteReader& reader);

private:
    template <class E>
    static std::string_view KeyName(E key) {
        if (engine::NameOf(key).empty()) throw engine::Error("Key is not enum constant");
        return engine::NameOf(key);
    }

    static void WriteTable(ByteWriter& writer, const auto& table, auto nameOf, auto writeValue) {
        writer.WriteInt(table.size());
        for (const auto& [key, value] : table) {
            writer.WriteText(nameOf(key));
            (writer.*writeValue)(value);
        }
    }
};

}  // namespace Tervo::Common
