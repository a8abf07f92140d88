/*
 * Turns recipes into wave files. A recipe's score is read first, then its tracks are played one
 * after another onto one desk, which gathers a dry stereo mix and a mono send. The send goes
 * through the room into the mix, and the master finishes the result. The bake first collects the
 * stale sounds one by one, and only then renders them in parallel.
 */
#include "bake/sounds/Sounds.h"

#include <map>
#include <set>

#include "bake/sounds/Instrument.h"
#include "bake/sounds/Master.h"
#include "bake/sounds/Room.h"
#include "bake/sounds/Score.h"
#include "engine/core/Random.h"

namespace bake::sounds {

namespace {

/// No two notes are struck quite alike.
constexpr double kWeakestStroke = 0.86;

/// The dry sound, and what is sent on to the room.
struct Desk {
    Stereo mix;
    Signal sent;

    // Only ever grows, and keeps the three signals equally long; the new samples are silent.
    void Lengthen(std::size_t length) {
        for (Signal* signal : {&mix[0], &mix[1], &sent}) signal->resize(std::max(signal->size(), length));
    }

    void Add(const Signal& note, double start, double gain, double pan, double room) {
        const std::size_t first = SamplesIn(start);
        // Pans at equal power, since the squares of cosine and sine add up to 1. A pan of -1 gives
        // 0 degrees, all left; 0 gives 45 degrees, 0.707 on both sides.
        const double angle = (pan + 1) * engine::kPi / 4;
        const double left = gain * std::cos(angle);
        const double right = gain * std::sin(angle);
        Lengthen(first + note.size());
        for (std::size_t i = 0; i < note.size(); ++i) {
            mix[0][first + i] += static_cast<float>(note[i] * left);
            mix[1][first + i] += static_cast<float>(note[i] * right);
            // Follows the gain but not the pan, as the room gets one mono signal.
            sent[first + i] += static_cast<float>(note[i] * gain * room);
        }
    }
};

Instrument InstrumentOf(const Yaml& track, const Yaml& instruments) {
    const Yaml play = track.Required("play");
    if (play.isList()) return Instrument(play);
    if (!instruments[play.Text()]) play.Fail("unknown instrument '{}'", play.Text());
    return Instrument(instruments[play.Text()]);
}

void Perform(const Score::Track& track, const Yaml& instruments, double soundsRoom, Desk& desk) {
    const Yaml& source = track.source;
    source.AllowOnly({"play", "notes", "follow", "transpose", "legato", "level", "pan", "room"});
    const Instrument instrument = InstrumentOf(source, instruments);
    const double gain = GainOf(source["level"].Number(0));
    const double pan = source["pan"].Number(0);
    const double room = source["room"].Number(soundsRoom);

    // Seeded from the note count, so an unchanged track gets the same strokes at the next bake.
    engine::RandomGenerator random(track.notes.size());
    // Notes of the same key and the same length in samples share one rendering, because strength
    // and stroke come in only as gain. 0.5 s and 0.50001 s both make 16000 samples.
    std::map<std::pair<int, std::size_t>, Signal> played;
    for (const Note& note : track.notes) {
        if (note.held <= 0) source.Fail("'legato' must be above 0");
        const auto [entry, isNew] = played.try_emplace({note.key, SamplesIn(note.held)});
        if (isNew) entry->second = instrument.Play(note.key, note.held);
        desk.Add(entry->second, note.start, gain * note.strength * random.Range(kWeakestStroke, 1.0), pan, room);
    }
}

}  // namespace

engine::Wave Render(const Yaml& sound, const Yaml& instruments) {
    sound.AllowOnly({"tempo", "bar", "swing", "length", "loop", "stereo", "loudness", "room", "tracks", "sections"});
    const Score score = Score::Read(sound);
    const Finish finish{
        .length = sound["length"].Number(score.length),
        .loop = sound["loop"].Flag(false),
        .stereo = sound["stereo"].Flag(false),
        .loudness = sound.Required("loudness").Number(),
    };
    if (finish.length * kSampleRate < 1) sound.Fail("the sound has no length");

    Desk desk;
    for (const Score::Track& track : score.tracks) Perform(track, instruments, sound["room"].Number(0), desk);
    // The room needs space to ring out after the last note. The size of any of the three signals
    // would do, as they are equal.
    desk.Lengthen(desk.sent.size() + SamplesIn(kRoomTail));
    AddRoom(desk.sent, desk.mix);
    return Master(std::move(desk.mix), finish);
}

void BakeAll(const Job& job) {
    const std::string instrumentFile = job.content + "/sounds/instruments.yaml";
    const Yaml instruments = Yaml::Load(instrumentFile);

    std::set<std::string> names;
    std::vector<std::pair<std::string, Yaml>> stale;
    for (const std::string& file : job.Files("sounds")) {
        if (file.ends_with("/instruments.yaml")) continue;
        for (const Yaml sounds = Yaml::Load(file); const auto& [name, sound] : sounds.members()) {
            // Names become file names, so they have to differ across files too. This comes before
            // the check for freshness, so a duplicate fails even when nothing is stale.
            if (!names.insert(name).second) sound.Fail("there is already a sound named '{}'", name);
            const std::string asset = "sounds/" + name + ".wav";
            if (!job.IsUpToDate(asset, std::array{file, instrumentFile})) stale.emplace_back(asset, sound);
        }
    }
    InParallel(stale.size(), [&](std::size_t i) {
        const auto& [asset, sound] = stale[i];
        job.Write(asset, Render(sound, instruments).Encode());
    });
}

}  // namespace bake::sounds
