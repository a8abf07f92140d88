/*
 * Reads instruments from YAML and renders single notes from them. The Instrument constructor turns
 * each entry into one layer, or into one for each of its partials. Play then lets AddLayer mix the
 * layers one after another into a shared Signal, which grows as needed. For each sample, bend and
 * vibrato set the pitch, the oscillator gives a value, the filters shape it and the envelope and
 * tremolo scale it.
 */
#include "bake/sounds/Instrument.h"

#include "engine/core/Random.h"

namespace bake::sounds {

using engine::kPi;

namespace {

constexpr double kConcertPitch = 440;
constexpr int kConcertKey = 69;
/// Tones above this would fold back as false ones.
constexpr double kHighestTone = 0.45 * kSampleRate;

// Twelve semitones double the frequency: key 60 lies 9 below the 440 Hz key, which gives about
// 261.6 Hz.
double Transposed(double hertz, double semitones) { return hertz * std::exp2(semitones / 12); }

double Swing(const Wobble& wobble, double time) { return wobble.depth * std::sin(2 * kPi * wobble.hertz * time); }

/// A rising ramp whose drop is rounded over two samples, which keeps it from aliasing.
double Saw(double phase, double step) {
    // Both corrections are zero further than one step from the drop. With a step of 0.1, phase
    // 0.05 gives 0.5 here, which lifts the ramp from -0.9 to -0.65.
    const double sinceDrop = std::max(0.0, 1 - phase / step);
    const double untilDrop = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + sinceDrop * sinceDrop - untilDrop * untilDrop;
}

double Oscillate(Waveform wave, double phase, double step, engine::RandomGenerator& random) {
    switch (wave) {
        case Waveform::sine: return std::sin(2 * kPi * phase);
        // The offset makes the wave start at 0 and rise to 1 at a quarter period, as the sine
        // does.
        case Waveform::triangle: return 4 * std::abs(engine::Repeat(phase + 0.75, 1) - 0.5) - 1;
        case Waveform::saw: return Saw(phase, step);
        // The ramps of two saws half a period apart cancel, leaving -1 and then 1, with both edges
        // rounded by Saw.
        case Waveform::square: return Saw(phase, step) - Saw(engine::Repeat(phase + 0.5, 1), step);
        case Waveform::noise: return random.Range(-1.0, 1.0);
    }
    return 0;
}

/// Takes the layer by value, since its filters keep state.
void AddLayer(Layer layer, double hertz, double held, engine::RandomGenerator& random, Signal& note) {
    hertz *= layer.ratio;
    // Returns before the note is resized, so a skipped layer doesn't lengthen it.
    if (hertz > kHighestTone) return;

    const std::size_t first = SamplesIn(layer.delay);
    const std::size_t count = SamplesIn(held + layer.envelope.release);
    // Only ever grows the note, since an earlier layer may ring longer than this one.
    note.resize(std::max(note.size(), first + count));
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double step = Transposed(hertz, layer.bend.At(time) + Swing(layer.vibrato, time)) / kSampleRate;
        double sample = Oscillate(layer.wave, phase, step, random);
        for (Layer::SweptFilter& swept : layer.filters) {
            swept.filter.Tune(swept.hertz.At(time));
            sample = swept.filter.Next(sample);
        }
        // A tremolo depth of 0.3 swings the gain between 0.7 and 1.3 times its level.
        const double gain = layer.level * layer.envelope.At(time, held) * (1 + Swing(layer.tremolo, time));
        note[first + i] += static_cast<float>(sample * gain);
        // Summing the steps keeps the wave continuous while the pitch changes; a phase worked out
        // from time and the current pitch would jump.
        phase = engine::Repeat(phase + step, 1);
    }
}

const std::vector<Yaml>& Numbers(const Yaml& list, std::size_t count) {
    if (list.items().size() != count) list.Fail("expected {} numbers", count);
    return list.items();
}

double Seconds(const Yaml& source, double fallback) {
    const double seconds = source.Number(fallback);
    // Delays and releases become sample counts, which can't be negative.
    if (seconds < 0) source.Fail("a time can't be negative");
    return seconds;
}

Wobble ReadWobble(const Yaml& source) {
    // The default depth of 0 means no swing.
    if (!source) return {};
    const std::vector<Yaml>& numbers = Numbers(source, 2);
    return {numbers[0].Number(), numbers[1].Number()};
}

Layer ReadLayer(const Yaml& source) {
    source.AllowOnly({"wave", "ratio", "partials", "level", "delay", "attack", "decay", "sustain", "release", "bend",
                      "vibrato", "tremolo", "lowpass", "bandpass", "highpass", "resonance"});
    const std::optional<Waveform> wave = engine::ParseEnum<Waveform>(source["wave"].Text("sine"));
    if (!wave) source.Fail("unknown wave '{}'", source["wave"].Text());

    Layer layer{
        .wave = *wave,
        .ratio = source["ratio"].Number(1),
        .level = source["level"].Number(1),
        .delay = Seconds(source["delay"], 0),
        .envelope = {Seconds(source["attack"], 0.002), Seconds(source["decay"], 0), source["sustain"].Number(0),
                     Seconds(source["release"], 0.05)},
        .bend = Sweep(source["bend"]),
        .vibrato = ReadWobble(source["vibrato"]),
        .tremolo = ReadWobble(source["tremolo"]),
    };
    const double resonance = source["resonance"].Number(Filter::kFlat);
    // Filter divides by the resonance, and Saw by a step that is proportional to the ratio.
    if (layer.ratio <= 0 || resonance <= 0) source.Fail("ratio and resonance must be above 0");
    using enum Filter::Pass;
    // The filters run in series in this order, whatever their order in the source, and share one
    // resonance.
    for (const auto& [key, pass] : {std::pair{"lowpass", Low}, {"bandpass", Band}, {"highpass", High}}) {
        if (source[key]) layer.filters.push_back({Filter(pass, resonance), Sweep(source[key])});
    }
    return layer;
}

Layer PartialOf(Layer layer, const Yaml& partial) {
    const std::vector<Yaml>& numbers = Numbers(partial, 3);
    layer.ratio *= numbers[0].Number();
    layer.level *= numbers[1].Number();
    layer.envelope.decay = Seconds(numbers[2], 0);
    return layer;
}

}  // namespace

Sweep::Sweep(const Yaml& source) {
    if (!source.isList()) {
        // A plain or missing number becomes a single point, which At returns for any time.
        points.emplace_back(0, source.Number(0));
        return;
    }
    for (const Yaml& point : source.items()) {
        const std::vector<Yaml>& numbers = Numbers(point, 2);
        // At looks for the first point later than the given time, which needs them in rising
        // order.
        if (!points.empty() && numbers[0].Number() <= points.back().x) point.Fail("the times must rise");
        points.emplace_back(numbers[0].Number(), numbers[1].Number());
    }
    if (points.empty()) source.Fail("a sweep needs a point");
}

double Sweep::At(double time) const {
    // Before the first point and after the last, the end values hold. Between [0, 0] and [2, 12],
    // time 0.5 gives 3.
    const auto next = std::ranges::find_if(points, [time](const engine::Vec2& point) { return point.x > time; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;
    return engine::Lerp(next[-1].y, next->y, engine::InverseLerp(next[-1].x, next->x, time));
}

double Envelope::At(double time, double held) const {
    // Quarter sines, so that one note's release and the next one's attack overlap at even power.
    const auto ramp = [](double elapsed, double length) {
        // The comparison also catches a length of 0, which would otherwise be a divisor.
        return elapsed >= length ? 1 : std::sin(elapsed / length * kPi / 2);
    };
    // One decay after the attack a tenth of the distance to the sustain level is left, and after
    // two a hundredth.
    const double left = decay > 0 && time > attack ? std::pow(0.1, (time - attack) / decay) : 1;
    // The last ramp runs on the time remaining, so it stays at 1 until the note is let go and
    // reaches 0 at held + release. As the ramps multiply, a release that begins during the attack
    // causes no jump.
    return ramp(time, attack) * engine::Lerp(sustain, 1, left) * ramp(std::max(0.0, held + release - time), release);
}

Instrument::Instrument(const Yaml& source) {
    for (const Yaml& item : source.items()) {
        const Layer layer = ReadLayer(item);
        // An entry with partials serves only as their base and doesn't sound itself.
        if (!item["partials"]) layers.push_back(layer);
        for (const Yaml partials = item["partials"]; const Yaml& partial : partials.items()) {
            layers.push_back(PartialOf(layer, partial));
        }
    }
}

Signal Instrument::Play(int key, double held) const {
    // Seeded from the length and key, so the same note has the same noise in every run. The layers
    // draw from it in turn, so their order affects the result.
    engine::RandomGenerator random(SamplesIn(held) + static_cast<std::uint64_t>(key));
    Signal note;
    for (const Layer& layer : layers) AddLayer(layer, Transposed(kConcertPitch, key - kConcertKey), held, random, note);
    return note;
}

}  // namespace bake::sounds
