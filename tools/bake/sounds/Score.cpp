/*
 * Turns the tracks of a sound into timed notes. Arranger works out the length of a bar, makes a
 * Score::Track for each entry, then plays each pattern once or, where there are sections, repeats
 * the named tracks' patterns over each section's chords. AddStep turns bars into seconds and asks
 * KeysOf which keys a word stands for. sectionStart counts the bars laid so far; it places the
 * notes and finally gives the length.
 */
#include "bake/sounds/Score.h"

#include <sstream>

#include "bake/sounds/Harmony.h"

namespace bake::sounds {

namespace {

constexpr int kBeatsPerBar = 4;
/// What a hit plays when there is no chord: the A of 440 Hz.
constexpr int kHitKey = 69;
constexpr double kSoftStrength = 0.45;
/// Swing delays the second and fourth sixteenth of each beat.
constexpr double kSixteenthsPerBar = 16;

/// A word of a pattern, with the holds that follow it. Times are in bars.
struct Step {
    std::string word;
    double start;
    double length;
};

struct Pattern {
    std::vector<Step> steps;
    int bars = 0;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Dropping empty pieces means that doubled spaces or a '|' at either end add nothing.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

/// The words of each bar share it equally.
Pattern ReadPattern(const Yaml& source) {
    Pattern pattern;
    std::string text = source.Text("x");
    // A pattern may run over several lines; only '|' ends a bar.
    std::ranges::replace(text, '\n', ' ');
    for (const std::string& bar : Split(text, '|')) {
        const std::vector<std::string> words = Split(bar, ' ');
        if (words.empty()) continue;
        const double length = 1.0 / static_cast<double>(words.size());
        // Takes the bar's index as its start, then counts the bar.
        double start = pattern.bars++;
        for (const std::string& word : words) {
            if (word != "-") {
                pattern.steps.push_back({word, start, length});
            } else if (!pattern.steps.empty()) {
                // In "C4 - E4 G4" each word is a quarter of the bar, so C4 lasts half of it. A
                // hold that opens a bar lengthens the last step of the bar before.
                pattern.steps.back().length += length;
            }
            start += length;
        }
    }
    if (pattern.steps.empty()) source.Fail("the pattern is empty");
    // Rests go only now, because a hold after a rest must lengthen the rest and not the note
    // before it. Coming after the check above, this also lets a pattern of rests alone pass.
    std::erase_if(pattern.steps, [](const Step& step) { return step.word == "."; });
    return pattern;
}

int ReadKey(const std::string& name, const Yaml& where) {
    const std::optional<int> key = ParseKey(name);
    if (!key) where.Fail("'{}' is not a note", name);
    return *key;
}

/// Lays the sections one after another.
class Arranger {
public:
    explicit Arranger(const Yaml& sound)
        : sound(sound), barSeconds(ReadBarSeconds(sound)), swing(sound["swing"].Number(0)) {}

    Score Arrange() {
        const Yaml tracks = sound.Required("tracks");
        // Keeps the order of the source, since AddSection finds a track by its index there.
        for (const Yaml::Member& member : tracks.members()) score.tracks.push_back({member.value});
        if (const Yaml sections = sound["sections"]) {
            for (const Yaml& section : sections.items()) AddSection(section, tracks);
        } else {
            AddEveryTrackOnce();
        }
        score.length = sectionStart * barSeconds;
        return score;
    }

private:
    static double ReadBarSeconds(const Yaml& sound) {
        // A tempo of 120 gives 240 / 120 = 2 seconds; the check for a finite value below catches a
        // tempo of 0.
        const double seconds = sound["tempo"] ? kBeatsPerBar * 60 / sound["tempo"].Number() : sound["bar"].Number(0);
        if (!std::isfinite(seconds) || seconds <= 0) sound.Fail("a sound needs a 'tempo' or a 'bar' above 0");
        return seconds;
    }

    void AddEveryTrackOnce() {
        int bars = 0;
        for (Score::Track& track : score.tracks) {
            const Pattern pattern = ReadPattern(track.source["notes"]);
            for (const Step& step : pattern.steps) AddStep(track, step, 0);
            bars = std::max(bars, pattern.bars);
        }
        // The longest pattern sets the length, and shorter ones are not repeated.
        sectionStart = bars;
    }

    void AddSection(const Yaml& section, const Yaml& tracks) {
        section.AllowOnly({"chords", "play"});
        // Kept so that ChordAt can report a bad chord at its source.
        chordSource = section.Required("chords");
        chords = ReadPattern(chordSource);
        for (const Yaml names = section.Required("play"); const Yaml& name : names.items()) {
            const auto member = std::ranges::find(tracks.members(), name.Text(), &Yaml::Member::key);
            if (member == tracks.members().end()) name.Fail("unknown track '{}'", name.Text());
            FillSection(score.tracks[static_cast<std::size_t>(member - tracks.members().begin())]);
        }
        // Moves on only after the section's tracks are filled, since AddStep reads it for each
        // note.
        sectionStart += chords.bars;
    }

    void FillSection(Score::Track& track) {
        const Pattern pattern = ReadPattern(track.source["notes"]);
        // A section of 4 bars takes patterns of 1, 2 or 4 bars, but not 3.
        if (chords.bars % pattern.bars != 0) {
            track.source.Fail("{} bars don't fill a section of {}", pattern.bars, chords.bars);
        }
        for (int bar = 0; bar < chords.bars; bar += pattern.bars) {
            for (const Step& step : pattern.steps) AddStep(track, step, bar);
        }
    }

    void AddStep(Score::Track& track, const Step& step, int firstBar) {
        // Counted from the start of the section, as the chords are.
        const double bar = firstBar + step.start;
        // True for odd sixteenths: 3/16 of a bar gives 3, which wraps to 1. The tolerance absorbs
        // the rounding of summed word lengths, and words off this grid are not swung.
        const bool offbeat = std::abs(engine::Repeat(bar * kSixteenthsPerBar, 2) - 1) < 1e-6;
        const double start = (sectionStart + bar + (offbeat ? swing / kSixteenthsPerBar : 0)) * barSeconds;
        // Legato changes how long the note is held, not when the next one starts.
        const double held = step.length * barSeconds * track.source["legato"].Number(1);
        const double strength = step.word == "o" ? kSoftStrength : 1;
        for (const int key : KeysOf(step.word, track.source, bar)) {
            track.notes.push_back({start, held, key + track.source["transpose"].Integer(0), strength});
        }
    }

    std::vector<int> KeysOf(const std::string& word, const Yaml& track, double bar) const {
        const bool hit = word == "x" || word == "o";
        // Only one-character words follow the chord, so "C4" remains a fixed note in such a track.
        if (const Yaml follow = track["follow"]; follow && word.size() == 1) {
            const Chord chord = ChordAt(bar, track);
            const int lowest = ReadKey(follow.Text(), follow);
            if (hit) return chord.Voiced(lowest);
            // A character that is no degree falls through to ReadKey, which reports it.
            if (const std::optional<int> key = chord.Degree(word[0], lowest)) return {*key};
        }
        if (hit) return {kHitKey};
        std::vector<int> keys;
        for (const std::string& name : Split(word, '+')) keys.push_back(ReadKey(name, track));
        return keys;
    }

    Chord ChordAt(double bar, const Yaml& track) const {
        // Searches backwards for the latest chord begun by this time. Rests were removed from the
        // chords, so the previous chord carries on through them.
        const auto sounding = std::find_if(chords.steps.rbegin(), chords.steps.rend(),
                                           [bar](const Step& step) { return step.start <= bar + 1e-6; });
        // Also reached when the sound has no sections, as there are no chords then.
        if (sounding == chords.steps.rend()) track.Fail("there is no chord to follow");
        const std::optional<Chord> chord = Chord::Parse(sounding->word);
        if (!chord) chordSource.Fail("'{}' is not a chord", sounding->word);
        return *chord;
    }

    Yaml sound;
    double barSeconds;
    double swing;
    Score score;
    int sectionStart = 0;
    Yaml chordSource;
    Pattern chords;
};

}  // namespace

Score Score::Read(const Yaml& sound) { return Arranger(sound).Arrange(); }

}  // namespace bake::sounds
