/*
 * Checks that saves spread over five numbered slots and survive damage, clock changes and failed
 * writes. The fixture's Save writes two copies at a time, moving on through the slots, and Load
 * gives the newest copy that is intact. Slots sums up the files as one letter for each slot, with
 * "-" for one that cannot be read.
 */
#include "foundation/storage/FileUtil.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DurableFiles.h"
#include "foundation/text/StringUtility.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using namespace engine;
using namespace std::string_literals;
using Tervo::Common::FileUtil;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

class FileUtilTest : public EngineTest {
protected:
    void Save(const std::string& payload) { FileUtil::Save(base, payload, "key", 0, -1, 1, 5); }
    std::string Load() { return FileUtil::Load(base, "key"); }
    std::string Slot(int slot) const { return base + '.' + std::to_string(slot); }

    /// One letter for each slot's payload.
    std::string Slots() const {
        std::string payloads;
        for (int slot = 0; slot < 5; ++slot) payloads += FileUtil::TryLoadFile(Slot(slot), "key").value_or("-");
        return payloads;
    }

    std::string base = data.path() + "/playerdata";
};

}  // namespace

TEST_F(FileUtilTest, ACopyIsItsDigestAndItsSliceOfTheData) {
    // 2 and 3 are the start and length of the slice "abc". The file holds a length of 20 in four
    // bytes, low byte first, then the digest, a length of 3 and the slice.
    FileUtil::Save(base, "..abc.", "key", 2, 3, 0, 0);
    // The digest is that of "keyabc", by sha1sum.
    EXPECT_EQ(StringUtility::ToHexString(*ReadFile(base), true),
              "1400000036096e109609be59938bcd2fde6252df0e1eded503000000616263");
    EXPECT_FALSE(FileUtil::TryLoadFile(base, "another key"));
    EXPECT_THROW(FileUtil::Save(base, "abc", "key", 2, 2, 0, 0), std::out_of_range);
}

TEST_F(FileUtilTest, SavesRotateEvenWhenTheClockStandsStillOrGoesBack) {
    EXPECT_THROW(Load(), Tervo::Common::FileNotFound);
    Clock::StartVirtual({2026, 3, 1});
    // The payload is the greatest letter of the expected text. Two slots are taken in turn, so c
    // goes to 4 and 0. From d on the clock goes back an hour after each save, and the newest must
    // still be found.
    for (const std::string expected : {"aa---", "aabb-", "cabbc", "cddbc", "cddee", "ffdee"}) {
        const std::string payload(1, std::ranges::max(expected));
        Save(payload);
        EXPECT_EQ(Slots(), expected);
        EXPECT_EQ(Load(), payload);
        if (payload >= "d") Clock::Advance(-3600);
    }
    // The last save was made at a clock reading an hour later than now, so its file time may
    // exceed that reading by one second at most.
    EXPECT_LE(LastWriteTimeUtc(Slot(1)), Clock::UtcNow() + TimeSpan::FromSeconds(3601));
}

TEST_F(FileUtilTest, StrayFilesRestartTheRotationOrAreIgnored) {
    Clock::StartVirtual({2026, 3, 1});
    // A slot past the fifth, the largest 32-bit number, where adding one would overflow, and a
    // file with no number, all dated ahead of the real copies.
    for (const char* stray : {".7", ".2147483647", ""}) {
        Save("a");
        ReplaceFile(base + stray, "junk", Clock::UtcNow() + TimeSpan::FromDays(1));
        ReplaceFile(base + ".bak", "junk", Clock::UtcNow() + TimeSpan::FromDays(2));
        EXPECT_EQ(Load(), "a");
        Save("b");
        EXPECT_THAT(Slots(), testing::StartsWith("bb")) << stray;
        EXPECT_EQ(Load(), "b");
    }
}

TEST_F(FileUtilTest, DamageAtAnyByteFallsBackToAnOlderCopy) {
    Save("old");
    Save("new");
    const std::string whole = *ReadFile(Slot(3));
    // Lengths of 2147483647 come first, once for the digest and once, after the 24 bytes of length
    // and digest, for the data. The loop adds a cut and a flipped bit at each byte.
    std::vector<std::string> damaged = {"\xff\xff\xff\x7f", whole.substr(0, 24) + "\xff\xff\xff\x7fnew"};
    for (std::size_t at = 0; at < whole.size(); ++at) {
        damaged.push_back(whole.substr(0, at));
        damaged.push_back(whole);
        damaged.back()[at] ^= '\x80';
    }
    for (const std::string& copy : damaged) {
        WriteFile(Slot(2), whole);
        WriteFile(Slot(3), copy);
        EXPECT_EQ(Load(), "new");
        WriteFile(Slot(2), copy);
        EXPECT_EQ(Load(), "old");
    }
    // 64 GiB, too much to read into memory whole. Slot 2 is still damaged from the loop, so the
    // old pair has to serve.
    std::filesystem::resize_file(Slot(3), 1ULL << 36);
    EXPECT_EQ(Load(), "old");

    for (const int slot : {0, 1}) WriteFile(Slot(slot), "");
    EXPECT_THAT([this] { Load(); }, ThrowsMessage<Error>(StrEq("File is corrupt along with all redundant files")));
}

TEST_F(FileUtilTest, WritesThatFailAtAnyByteHarmNoCopy) {
    for (const char* payload : {"a", "b", "c"}) Save(payload);
    for (std::size_t room = 0; room < ReadFile(Slot(0))->size(); ++room) {
        const FullDisk full(room);
        EXPECT_THAT([this] { Save("d"); }, ThrowsMessage<Error>(StrEq("All attempts to write failed")));
    }
    EXPECT_EQ(Slots(), "cabbc");
    EXPECT_EQ(Load(), "c");
    // The five slots, and no leftover from the failed writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 5);
}

TEST_F(FileUtilTest, OneGoodCopyIsASave) {
    std::filesystem::create_directory(Slot(0));
    Save("a");
    EXPECT_EQ(Slots(), "-a---");
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST(ByteStream, LongTextsHaveLengthsOfSevenBitGroups) {
    ByteWriter writer;
    writer.WriteText(std::string(300, 'x'));
    // 300 is 2 * 128 + 44: the low group 44 with its top bit set is AC, and 02 follows.
    EXPECT_EQ(writer.bytes().substr(0, 3), "\xac\x02x");
    EXPECT_EQ(ByteReader(writer.bytes()).ReadText().size(), 300);
    // One letter short, a length beyond 32 bits, and six groups where five are enough. The suffix
    // s keeps the zero byte, which would otherwise end the text.
    for (const std::string& bad : {"\x02x"s, "\xff\xff\xff\xff\x7f"s, "\x80\x80\x80\x80\x80\x00"s}) {
        EXPECT_THROW(ByteReader(bad).ReadText(), Error);
    }
}
