/*
 * Drives an audio source through the engine's frame steps and checks its play position and the mix
 * it yields. A fixture gives each sound test one source, and test clips are sine waves passed
 * through the wave encoder and decoder. Levels and pitch are measured by recording the mix while
 * frames step, so a clip has to be playing before anything is measured.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kRate = 24000;

// The peak of 10000 leaves headroom in 16 bits, and one second gives exactly kRate samples.
std::shared_ptr<AudioClip> Tone(double hertz, double seconds = 1) {
    Wave wave{kRate};
    for (int i = 0; i < seconds * kRate; ++i) {
        wave.samples.push_back(static_cast<std::int16_t>(10000 * std::sin(2 * kPi * hertz * i / kRate)));
    }
    return std::make_shared<AudioClip>("tone", Wave::Decode(wave.Encode()));
}

class Sound : public EngineTest {
protected:
    struct Heard {
        double left = 0;
        double right = 0;
        double hertz = 0;
    };

    /// The peaks and the frequency over a fifth of a second, once the mixer has settled.
    Heard Listen() {
        Audio::StartRecording();
        Step(15);
        const Wave mix = Audio::FinishRecording();
        Heard heard;
        // Left and right samples alternate, so i walks the left channel. Skipping the first fifth
        // of 15 steps (0.25 s) leaves 0.2 s, hence each upward crossing counts as 5 Hz.
        for (std::size_t i = mix.samples.size() / 5; i < mix.samples.size(); i += 2) {
            heard.left = std::max<double>(heard.left, mix.samples[i]);
            heard.right = std::max<double>(heard.right, mix.samples[i + 1]);
            if (mix.samples[i - 2] < -100 && mix.samples[i] >= -100) heard.hertz += 5;
        }
        return heard;
    }

    Ref<AudioSource> source = Scene::Create("Source").Add<AudioSource>();
};

TEST_F(Sound, RunsOnRealTimeWithNoDevice) {
    Time::setScale(0);
    source->clip = Tone(440);
    source->pitch = 2;
    source->Play();
    Step(15);
    // 15 steps are a quarter second; at pitch 2 that is 0.25 * 24000 * 2 = 12000 samples, although
    // game time stands still.
    EXPECT_EQ(source->timeSamples(), kRate / 2);

    source->Pause();
    Step(60);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_EQ(source->timeSamples(), kRate / 2) << "resumes";
    source->Play();
    EXPECT_EQ(source->time(), 0) << "restarts";

    // At double pitch the one-second clip lasts 30 steps, so 29 leave it playing and 31 end it.
    Step(29);
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    Step(45);
    EXPECT_NEAR(source->time(), 0.5, 1e-9);
    source->node().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sound, TheMixFollowsPitchVolumesAndTheFilter) {
    source->clip = Tone(1500);
    source->loop = true;
    source->Play();
    const double full = Listen().left;
    EXPECT_GT(full, 5000);

    source->pitch = 2.52;
    // 1500 Hz * 2.52 = 3780 Hz.
    EXPECT_NEAR(Listen().hertz, 3780, 20);
    source->node().Add<AudioLowPassFilter>();
    EXPECT_LT(Listen().left, full / 8);
    source->bypassEffects = true;
    source->volume = 0.5;
    EXPECT_NEAR(Listen().left, full / 2, full / 20);
    Audio::SetMasterVolume(0);
    EXPECT_LE(Listen().left, 2);
}

TEST_F(Sound, APlacedSourceFadesWithDistanceButItsFlatShareStays) {
    Scene::Create("Ears").Add<AudioListener>()->node().setPosition({0, 0, 500'000});
    source->clip = Tone(500);
    source->loop = true;
    source->Play();
    const double full = Listen().left;

    // At 500 km the placed half is inaudible, which leaves the flat half at its full level.
    source->spatialBlend = 0.5;
    EXPECT_NEAR(Listen().left, full / 2, full / 50);

    source->spatialBlend = 1;
    source->node().setPosition({1, 0, 500'000});
    const Heard beside = Listen();
    EXPECT_GT(beside.right, 4 * beside.left);
}

TEST_F(Sound, StoppingFadesToSilence) {
    source->clip = Tone(50);
    Audio::StartRecording();
    source->Play();
    // Seven steps are 5.83 periods of 50 Hz, where the clip stands near -8660, so a hard cut would
    // show as a large jump.
    Step(7);
    source->Stop();
    Step(10);
    const std::vector<std::int16_t> mix = Audio::FinishRecording().samples;

    int largestJump = 0;
    // Neighbours in one channel lie two apart; the tone itself moves by about 131 a sample at
    // 24000 Hz.
    for (std::size_t i = 2; i < mix.size(); ++i) largestJump = std::max(largestJump, std::abs(mix[i] - mix[i - 2]));
    EXPECT_LT(largestJump, 400);
    EXPECT_LE(std::abs(mix.back()), 2);
}

TEST_F(Sound, ALoadedClipIsHeardThroughEachNewDevice) {
    source->clip = AudioClip::Load("guard_loop");
    EXPECT_TRUE(source->clip->wave().samples.size() > kRate);
    source->loop = true;
    source->Play();
    EXPECT_GT(Listen().left, 1000);
    EXPECT_GT(Listen().left, 1000);
}

TEST(Wave, RefusesDamagedFiles) {
    const std::string file = Wave{kRate, 2, {1, 2, 3, 4}}.Encode();
    // Cutting at each length covers breaks inside the header as well as inside the samples.
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_THROW(Wave::Decode(file.substr(0, length)), Error) << length;
    }
    EXPECT_THROW(Wave::Decode(Wave{kRate, 0, {1}}.Encode()), Error);
    EXPECT_THROW(Wave::Decode(Wave{kRate, 1, {}}.Encode()), Error);
}

}  // namespace
}  // namespace engine
