/*
 * Checks the score reader and the sound renderer on short recipes. Score::Read turns chords and
 * words into timed notes and is tested directly. The other tests go through Perform, which renders
 * 16-bit samples with a single instrument, tone, whose release rings on after a note.
 */
#include "bake/sounds/Sounds.h"

#include <gmock/gmock.h>

#include "bake/sounds/Score.h"

namespace bake::sounds {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

Yaml Recipe(const std::string& text) { return Yaml::Parse(text, "test.yaml"); }

engine::Wave Perform(const std::string& text) { return Render(Recipe(text), Recipe("tone: [{release: 0.3}]")); }

int LargestJump(const std::vector<std::int16_t>& samples) {
    int largest = 0;
    // Subtraction widens the samples to int, so a jump from -30000 to 30000 gives 60000 without
    // overflow.
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(SoundBaker, WordsShareTheirBarAndTracksFollowTheChords) {
    const Score score = Score::Read(Recipe(R"(
        bar: 2
        sections:
          - {chords: C, play: [tune]}
          - {chords: Am | F G, play: [bass]}
        tracks:
          tune: {notes: C4 - . F#4+Bb4}
          bass: {follow: A1, notes: 1 3})"));

    EXPECT_EQ(score.length, 6);
    // Four words share the bar of 2 seconds, 0.5 each. The dash holds C4 until 1, the dot is a
    // rest, and the plus starts 66 and 70 together at 1.5.
    EXPECT_THAT(score.tracks[0].notes,
                ElementsAre(FieldsAre(0, 1, 60, 1), FieldsAre(1.5, 0.5, 66, 1), FieldsAre(1.5, 0.5, 70, 1)));
    // The second section starts at 2. The numbers are chord degrees, taken from the chord that
    // sounds at that moment, with roots at or above A1 (33). A minor gives 33 and 36, then the
    // root of F is 41 and the third of G is 47.
    EXPECT_THAT(score.tracks[1].notes, ElementsAre(FieldsAre(2, 1, 33, 1), FieldsAre(3, 1, 36, 1),
                                                   FieldsAre(4, 1, 41, 1), FieldsAre(5, 1, 47, 1)));
}

TEST(SoundBaker, ALoopHasNoJoinAndAOneShotEndsInSilence) {
    const std::string recipe = "bar: 0.503\nloudness: -12\nroom: 0.3\ntracks: {a: {play: tone, notes: . C3}}\n";
    std::vector<std::int16_t> loop = Perform(recipe + "loop: true").samples;
    const int within = LargestJump(loop);
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 500), 1000) << "the last note rings over the beginning";
    // Appending the first sample turns the join into an ordinary step, which must not exceed the
    // largest one measured inside the loop beforehand.
    loop.push_back(loop.front());
    EXPECT_EQ(LargestJump(loop), within);

    EXPECT_EQ(Perform(recipe).samples.back(), 0);
}

TEST(SoundBaker, NotesAreInTuneAndNothingClips) {
    const engine::Wave wave = Perform("{bar: 1, loudness: 6, tracks: {a: {play: tone, notes: A5}}}");
    int cycles = 0;
    for (std::size_t i = 1; i < wave.samples.size(); ++i) cycles += wave.samples[i - 1] < 0 && wave.samples[i] >= 0;
    // The bar lasts one second, so the number of upward zero crossings is the frequency in hertz,
    // 880 for A5.
    EXPECT_NEAR(cycles, 880, 2);
    EXPECT_LT(std::ranges::max(wave.samples), 29500);
}

TEST(SoundBaker, RefusesMistakesByFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: {a: {play: tuba}}", "unknown instrument 'tuba'"},
        {"tracks: {a: {play: tone, notes: H4}}", "'H4' is not a note"},
        {"tracks: {a: {play: [{wave: sign}]}}", "unknown wave 'sign'"},
        {"tracks: {a: {play: [{decai: 1}]}}", "decai"},
        {"tracks: {a: {play: tone, follow: C3}}", "no chord to follow"},
        {"tracks: {a: {play: tone}}, sections: [{chords: C, play: [b]}]", "unknown track 'b'"},
        {"tracks: {a: {play: tone, notes: x | x}}, sections: [{chords: C | F | G, play: [a]}]", "don't fill"},
    };
    for (const auto& [mistake, complaint] : cases) {
        const std::string recipe = "{bar: 1, loudness: -12, " + mistake + "}";
        EXPECT_THAT([&] { Perform(recipe); }, testing::ThrowsMessage<engine::Error>(
                                                  testing::AllOf(HasSubstr("test.yaml:1"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace bake::sounds
