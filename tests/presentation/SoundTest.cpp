/*
 * Exercises the pool of voices for short sounds, the looping players, the score counter, the
 * layered music and the mute button. The fixture loads the shared sound setup, whose one manager
 * hands out voices and starts or stops loops, and tests reach its audio sources directly to see
 * the result. Time moves by explicit steps, 60 to a second, so positions and fades can be checked
 * at exact moments.
 */
#include <set>

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Toggle.h"
#include "foundation/options/Settings.h"
#include "presentation/sound/IngameLoop.h"
#include "presentation/sound/LoopPlayers.h"
#include "presentation/sound/ScoreCounterSoundPlayer.h"
#include "presentation/sound/SoundManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

AudioClipInfo Record(std::string_view clip) { return {AudioClip::Load(clip), 1, 1}; }

class Sounds : public EngineTest {
protected:
    Sounds() { Load("use: sound"); }

    static SoundManager& manager() { return *SoundManager::Instance(); }
    template <class Player>
    static AudioSource& SourceOf() {
        return *SceneInstance<Player>()->node().template Get<AudioSource>();
    }
};

TEST_F(Sounds, AVoiceIsBusyOnGameTimeAndThenPrefersItsOwnClip) {
    EXPECT_FALSE(manager().PlayAudioClip({}));
    const Ref<SoundInfo> coin = manager().PlayAudioClip(Record("coin"));
    const Ref<SoundInfo> click = manager().PlayAudioClip(Record("ui_click"));
    // At scale zero these 60 steps add no game time, so the voice stays busy although a second of
    // frames has gone by.
    Time::setScale(0);
    Step(60);
    EXPECT_FALSE(coin->available());

    Time::setScale(1);
    Step(20);
    // Both voices are free by now, and the one that last played this clip is chosen over the older
    // coin voice.
    EXPECT_EQ(manager().PlayAudioClip(Record("ui_click")), click);
    EXPECT_NE(manager().PlayAudioClip(Record("crash")), coin) << "a voice that has never played goes first";

    coin->destroyAfterPlay = true;
    EXPECT_EQ(manager().PlayAudioClip(Record("coin")), coin);
    Step(20);
    // A Ref turns false once its object is destroyed, so coin cannot be used after this.
    EXPECT_FALSE(coin);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Sounds, ThePoolGrowsToItsLimitAndAStolenVoiceIsNotCutOff) {
    std::set<SoundInfo*> voices;
    // The calls share one frame, so no voice comes free in between. The set counts each voice
    // once: 80 requests land on 50 voices, and the last 30 reuse busy ones.
    for (int i = 0; i < 80; ++i) voices.insert(manager().PlayAudioClip(Record("coin")).get());
    EXPECT_EQ(voices.size(), 50);

    const Ref<SoundInfo> stolen = manager().PlayAudioClip(Record("crash"));
    // Long enough for the coin that held this voice to have ended. Its end must neither silence
    // the crash nor mark the voice as free.
    Step(40);
    EXPECT_TRUE(stolen->audioSource()->isPlaying());
    EXPECT_FALSE(stolen->available());
}

TEST_F(Sounds, MusicIsClearUntilARunEndsAndRestartsWithEachLaterRun) {
    const AudioSource& music = SourceOf<IngameLoop>();
    Step(30);
    manager().StopLoop(LoopType::ingame);
    EXPECT_TRUE(music.bypassEffects);
    manager().PlayLoop(LoopType::ingame);
    // Thirty steps are half a second, so the first PlayLoop left the running music where it was
    // instead of starting it over.
    EXPECT_NEAR(music.time(), 0.5, 1e-9);

    // This is how a run's end reaches the music: it plays on with its effects switched in, and the
    // next PlayLoop takes them out and starts from zero.
    manager().StopLoop(LoopType::none);
    EXPECT_TRUE(music.isPlaying() && !music.bypassEffects);
    manager().PlayLoop(LoopType::ingame);
    EXPECT_TRUE(music.isPlaying() && music.bypassEffects);
    EXPECT_EQ(music.time(), 0);
}

TEST_F(Sounds, EachPlayerHasItsClipAndJinglesLowerTheMusicForAWhile) {
    const AudioSource& music = SourceOf<IngameLoop>();
    const double full = music.volume;
    for (const LoopType loop : MembersOf<LoopType>()) manager().PlayLoop(loop);
    // Clip names are collected in a set, so two players that shared a clip would bring the count
    // below eight.
    std::set<std::string> playing;
    for (const Ref<AudioSource>& source : manager().node().GetAllInChildren<AudioSource>()) {
        if (source->isPlaying()) playing.insert(source->clip->name());
    }
    EXPECT_EQ(playing.size(), 8);

    Step(40);
    // The jingles have faded the music out completely by now; eight seconds later it is back at
    // the volume read before they began.
    EXPECT_EQ(music.volume, 0);
    Step(8 * 60);
    EXPECT_EQ(music.volume, full);
    EXPECT_FALSE(SourceOf<UnlockSound>().isPlaying());
    manager().StopLoop(LoopType::magnet);
    EXPECT_FALSE(SourceOf<MagnetLoop>().isPlaying());
    EXPECT_TRUE(SourceOf<FlybackLoop>().isPlaying());
}

TEST_F(Sounds, ASecondManagerRemovesOnlyItself) {
    const Ref<SoundManager> first = SoundManager::Instance();
    // Load still returns a node to ask, which shows that the second manager took away its
    // component and not the node.
    EXPECT_FALSE(Load("SoundManager: {}").Get<SoundManager>());
    EXPECT_EQ(SoundManager::Instance(), first);
}

TEST_F(Sounds, TheCounterTicksAtItsPitchAndEndsOnTheOctave) {
    Load("ScoreCounterSoundPlayer: {scoreSound: score_tick}");
    const Ref<ScoreCounterSoundPlayer> counter = SceneInstance<ScoreCounterSoundPlayer>();
    const AudioSource& tick = SourceOf<ScoreCounterSoundPlayer>();
    counter->PlayCoinSound(0);
    // The pitch is 2 raised to the progress: 0 gives 1, 0.5 gives about 1.414 and 1 gives 2. This
    // second call comes in the same frame as the first, so its pitch is heard some steps later.
    counter->PlayCoinSound(0.5);
    EXPECT_EQ(tick.pitch, 1);
    Step(5);
    EXPECT_DOUBLE_EQ(tick.pitch, std::sqrt(2));
    counter->StopScoreSound();
    Step(10);
    EXPECT_EQ(tick.pitch, 2);
    EXPECT_FALSE(tick.isPlaying());
}

TEST_F(Sounds, LayersKeepInStepAndNeverShareAClip) {
    const Node& band = Load(R"(
        DynamicBgMusic:
          masterClip: layer_base
          audioClips: [layer_marimba, layer_bell, layer_pluck, layer_brush, layer_whistle, layer_block]
          minFadeTime: 0.1
          maxFadeTime: 0.3
          minPlayingTime: 0.1
          maxPlayingTime: 0.4
          maxPauseTime: 0.2)");
    const std::vector<Ref<AudioSource>> sources = band.GetAll<AudioSource>();
    std::set<std::string> everPlayed;
    for (int i = 0; i < 40; ++i) {
        Step(7);
        std::set<std::string> held;
        for (const Ref<AudioSource>& source : sources) {
            held.insert(source->clip->name());
            ASSERT_NEAR(source->time(), sources[0]->time(), 1e-6);
        }
        // There are seven clips, counting the master, and six distinct ones are held at each look,
        // so one is left waiting.
        ASSERT_EQ(held.size(), 6);
        // merge moves names out of held, so the size has to be checked first.
        everPlayed.merge(held);
    }
    EXPECT_EQ(everPlayed.size(), 7);
}

TEST_F(Sounds, TheButtonMutesEverythingUntilAfterARestart) {
    Node& button = Load(R"(
        Toggle: {onChange: ToggleValueChange}
        SoundButton: {"on": .})");
    EXPECT_TRUE(button.Get<Toggle>()->value());
    button.Get<Toggle>()->setValue(false);
    EXPECT_EQ(Audio::masterVolume(), 0);

    // No button is loaded after the restart, so the silence comes from the stored option.
    Restart();
    Load("use: sound");
    EXPECT_EQ(Audio::masterVolume(), 0);
}

}  // namespace
