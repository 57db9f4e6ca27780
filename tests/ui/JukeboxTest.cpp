// The jukebox and its player on a manual clock: tracks by name, address and index, the
// missing-track failures, volume fades that overtake each other, muting, and one-shots loaded
// through the skin (clamping, mixer groups, lifetime on real time, release of the clip).

#include "ui/Jukebox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/AudioManager.h"
#include "foundation/assets/SkinableAudioInjector.h"
#include "foundation/assets/skinables/SkinablesTestSupport.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioMixer.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "ui/JukeboxPlayer.h"

namespace jukeboxtest {
namespace {

using core::app::AudioManager;
using platform::device::AudioClip;
using platform::device::AudioMixer;
using platform::device::AudioSource;
using platform::engine::Object;
using platform::engine::Task;
using ui::Jukebox;
using ui::JukeboxPlayer;

class JukeboxTest : public skinabletest::SkinablesTest {
protected:
    // The master mixer is shared by all tests in the process, so the one installed here has to be
    // replaced again in TearDown.
    void SetUp() override {
        SkinablesTest::SetUp();
        AudioManager::UseMasterMixer(std::make_unique<AudioMixer>(
            "MasterMixer", std::vector<std::string>{"Master", "Master/Music", "Master/SFX"},
            std::vector<std::string>{"Master", "Music", "SFX"}));
        // The injectors of the tracks load their clips too.
        UseContent({{"sounds/sfx/click_button", "AudioClip", "click.json", R"({"length": 2})"},
                    {"sounds/jingle", "AudioClip", "jingle.json", R"({"length": 1})"}});
    }
    // Time scale and mixer outlive the fixture. Without the reset, a test that ends at time scale
    // 2 would change the timing of the tests after it.
    void TearDown() override {
        platform::engine::Time::SetTimeScale(1);
        AudioManager::UseMasterMixer(AudioManager::LoadBuiltInMasterMixer());
        SkinablesTest::TearDown();
    }

    // A source below `parent` named `name`, with a clip of `length` seconds.
    AudioSource& AddSource(Object& parent, const std::string& name, double volume,
                           double length = 10) {
        // The source has its clip and volume before a jukebox first looks at it. That matters
        // because the jukebox takes the volume it finds at first use as the recorded one.
        Object& object = Object::Create(name, &parent);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>(name, length));
        source.SetVolume(volume);
        return source;
    }

    // A jukebox over "music" (0.8), "jingle" (0.5, skinned from sounds/jingle) and "effect"
    // (0.3).
    Jukebox& MakeJukebox() {
        // Creation order fixes the track indexes: music is 0, jingle 1 and effect 2. Tests that
        // address tracks by number rely on it, so a new source belongs at the end.
        Object& root = Object::Create("Sounds");
        music = &AddSource(root, "music", 0.8);
        jingle = &AddSource(root, "jingle", 0.5);
        jingle->GetObject().AddComponent<foundation::SkinableAudioInjector>().address =
            "sounds/jingle";
        effect = &AddSource(root, "effect", 0.3);
        return root.AddComponent<Jukebox>();
    }

    // Searches the scene roots, because a one-shot has no parent. An object already marked for
    // destruction may still be listed, so it is skipped and counts as gone. Returns null if there
    // is none.
    Object* OneShotObject() {
        for (Object* root : loop.Scenes().ActiveScene().RootObjects()) {
            if (root->Name() == Jukebox::OneShotObjectName && !root->IsDestroying()) {
                return root;
            }
        }
        return nullptr;
    }
    AudioSource* OneShotSource() {
        Object* object = OneShotObject();
        return object ? object->GetComponent<AudioSource>() : nullptr;
    }

    // Set by MakeJukebox and null until then. Tests that build their own "Sounds" object must not
    // use these three.
    AudioSource* music = nullptr;
    AudioSource* jingle = nullptr;
    AudioSource* effect = nullptr;
};

// --- Tracks

TEST_F(JukeboxTest, TracksAreObjectNamesAndInjectorAddressesOfActiveSources) {
    Object& root = Object::Create("Sounds");
    AddSource(root, "music", 0.8);
    AudioSource& skinned = AddSource(root, "click", 0.5);
    skinned.GetObject().AddComponent<foundation::SkinableAudioInjector>().address =
        "sounds/sfx/click";
    // An address that equals another source's name does not take that name over.
    AudioSource& clash = AddSource(root, "win", 0.5);
    clash.GetObject().AddComponent<foundation::SkinableAudioInjector>().address = "music";
    AddSource(root, "hidden", 1).GetObject().SetActive(false);
    auto& jukebox = root.AddComponent<Jukebox>();

    // Three active sources give four keys: three object names plus one address. The address
    // "music" adds no key since the name is taken, and the inactive source is left out. The names
    // come back sorted.
    EXPECT_EQ(jukebox.TrackNames(),
              (std::vector<std::string>{"click", "music", "sounds/sfx/click", "win"}));
    EXPECT_EQ(jukebox.GetTrack("sounds/sfx/click"), &skinned);
    EXPECT_EQ(jukebox.GetTrack("click"), &skinned);
    EXPECT_EQ(jukebox.GetTrack("music")->GetObject().Name(), "music");
    EXPECT_EQ(jukebox.GetTrack("hidden"), nullptr);
    // Indexes follow the order of the sources, not the sorted names: "click" sorts first but was
    // added second, so it has index 1.
    EXPECT_EQ(&jukebox.GetAudioSource(std::size_t{1}), &skinned);

    // Gathered once: a source added later is never seen.
    AddSource(root, "late", 1);
    EXPECT_EQ(jukebox.GetTrack("late"), nullptr);
    // The valid indexes are 0 to 2. Neither the hidden source nor the late one extends the range.
    EXPECT_THROW(jukebox.GetAudioSource(std::size_t{3}), std::out_of_range);
}

TEST_F(JukeboxTest, BothKeysOfATrackPlayTheSameSource) {
    Jukebox& jukebox = MakeJukebox();
    jukebox.PlayTrack("sounds/jingle");
    EXPECT_TRUE(jingle->IsPlaying());
    EXPECT_TRUE(jukebox.IsPlaying("jingle"));
    // Started by address and stopped by object name, then queried by address again: both keys must
    // reach one source, not two entries with separate state.
    jukebox.StopTrack("jingle");
    EXPECT_FALSE(jukebox.IsPlaying("sounds/jingle"));
}

TEST_F(JukeboxTest, TwoSourcesWithOneNameFailTheTrackMap) {
    Object& root = Object::Create("Sounds");
    AddSource(root, "music", 1);
    AddSource(root, "music", 1);
    // Adding the component does not fail. The track map is built on first use, so the duplicate
    // shows up in the first call that needs it.
    auto& jukebox = root.AddComponent<Jukebox>();
    try {
        jukebox.TrackNames();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Jukebox 'Sounds': two audio sources are named 'music'");
    }
}

TEST_F(JukeboxTest, ANameThatIsNotATrackThrowsNamingIt) {
    Jukebox& jukebox = MakeJukebox();
    // Each entry that takes a track name must fail with the same text, which names both the
    // jukebox object and the track. A new method that looks up a track by name belongs in this
    // table.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"PlayTrack", [&] { jukebox.PlayTrack("nope"); }},
        {"PlayTrackWithVolume", [&] { jukebox.PlayTrackWithVolume("nope", 1); }},
        {"GetAudioSource", [&] { jukebox.GetAudioSource("nope"); }},
        {"IsPlaying", [&] { jukebox.IsPlaying("nope"); }},
        {"PauseTrack", [&] { jukebox.PauseTrack("nope"); }},
        {"UnPauseTrack", [&] { jukebox.UnPauseTrack("nope"); }},
        {"StopTrack", [&] { jukebox.StopTrack("nope"); }},
        {"MuteTrack", [&] { jukebox.MuteTrack("nope"); }},
        {"UnMuteTrack", [&] { jukebox.UnMuteTrack("nope"); }},
        {"FadeIn", [&] { jukebox.FadeIn("nope"); }},
        {"FadeOut", [&] { jukebox.FadeOut("nope"); }},
        {"PlayAsOneShot", [&] { jukebox.PlayAsOneShot("nope"); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Jukebox 'Sounds' has no track 'nope'");
        }
    }
    // GetTrack is the lookup for callers that want to test for a track: it answers null where the
    // calls above throw.
    EXPECT_EQ(jukebox.GetTrack("nope"), nullptr);
    // With three sources, 3 is the first index out of range.
    EXPECT_THROW(jukebox.PlayTrack(std::size_t{3}), std::out_of_range);
    EXPECT_THROW(jukebox.FadeOut(std::size_t{3}), std::out_of_range);
    EXPECT_FALSE(music->IsPlaying());
}

// --- Playing

TEST_F(JukeboxTest, PlayTrackStartsOverAtTheRecordedVolume) {
    Jukebox& jukebox = MakeJukebox();
    jukebox.PlayTrack("music");
    loop.RunFor(1);
    // Changes the source behind the jukebox's back. The next PlayTrack must undo this and also
    // rewind, since the clip is already 1 s in.
    music->SetVolume(0.1);
    jukebox.PlayTrack(std::size_t{0});
    EXPECT_DOUBLE_EQ(music->Volume(), 0.8);
    EXPECT_DOUBLE_EQ(music->Time(), 0);

    // The explicit volume holds for this play only. The recorded 0.3 is not overwritten, as the
    // plain PlayTrack below shows.
    jukebox.PlayTrackWithVolume("effect", 0.9);
    EXPECT_DOUBLE_EQ(effect->Volume(), 0.9);
    EXPECT_TRUE(effect->IsPlaying());
    // The recorded volume is the one of first use, not the last one set.
    jukebox.PlayTrack("effect");
    EXPECT_DOUBLE_EQ(effect->Volume(), 0.3);
}

TEST_F(JukeboxTest, PauseUnpauseAndMute) {
    Jukebox& jukebox = MakeJukebox();
    jukebox.PlayTrack("music");
    loop.RunFor(0.5);
    jukebox.PauseTrack("music");
    // The position is taken after pausing, so the next half second must leave it exactly
    // unchanged. Resuming then has to move on from here.
    const double at = music->Time();
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(music->Time(), at);
    jukebox.UnPauseTrack(std::size_t{0});
    loop.RunFor(0.5);
    EXPECT_GT(music->Time(), at);

    // Muted by object name and unmuted by address, so the two keys must share the mute state too.
    // Music stays audible, which shows that the call affects one track.
    jukebox.MuteTrack("jingle");
    EXPECT_TRUE(jingle->Mute());
    EXPECT_FALSE(music->Mute());
    jukebox.UnMuteTrack("sounds/jingle");
    EXPECT_FALSE(jingle->Mute());

    jukebox.SetMute(true);
    EXPECT_TRUE(jukebox.Mute());
    EXPECT_TRUE(music->Mute() && jingle->Mute() && effect->Mute());
    jukebox.SetMute(false);
    EXPECT_FALSE(music->Mute() || jingle->Mute() || effect->Mute());
}

TEST_F(JukeboxTest, RandomTrackPlaysOneSourceAtItsCurrentVolume) {
    Jukebox& jukebox = MakeJukebox();
    effect->SetVolume(0.05);
    // A fixed seed makes the picks repeatable. With 60 draws over three sources about 20 each are
    // expected, so the bound of more than 5 below is loose.
    platform::engine::Random::Seed(7);
    std::vector<int> picks(3, 0);
    const AudioSource* sources[] = {music, jingle, effect};
    for (int i = 0; i < 60; ++i) {
        jukebox.PlayRandomTrack();
        int playing = 0;
        for (int s = 0; s < 3; ++s) {
            if (sources[s]->IsPlaying()) {
                ++playing;
                ++picks[s];
            }
        }
        ASSERT_EQ(playing, 1);
        // Stopping all three after each draw means that the count of playing sources in the next
        // round reflects that draw alone.
        for (auto* source : {music, jingle, effect}) {
            source->Stop();
        }
    }
    for (int count : picks) {
        EXPECT_GT(count, 5);
    }
    // A random play leaves the source's volume as it is. PlayTrack would have put the recorded 0.3
    // back.
    EXPECT_DOUBLE_EQ(effect->Volume(), 0.05);
}

// --- Fades

TEST_F(JukeboxTest, FadeInRisesFromSilenceToTheRecordedVolume) {
    Jukebox& jukebox = MakeJukebox();
    // Called for its side effect: this first use records 0.8 for music. Without it, the 0.4 set
    // next would become the recorded volume and the target of the fade.
    jukebox.TrackNames();
    music->SetVolume(0.4);  // after first use: the recorded volume stays 0.8
    jukebox.FadeIn("music", 1);
    EXPECT_DOUBLE_EQ(music->Volume(), 0);
    EXPECT_TRUE(music->IsPlaying());
    loop.RunFor(0.5);
    // Halfway through, the volume only has to lie clearly between 0 and 0.8, so the test does not
    // depend on the exact curve of the fade.
    EXPECT_GT(music->Volume(), 0.1);
    EXPECT_LT(music->Volume(), 0.7);
    // Brings the total to 1.1 s, past the end of the 1 s fade, where the target must be hit
    // exactly.
    loop.RunFor(0.6);
    EXPECT_DOUBLE_EQ(music->Volume(), 0.8);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(JukeboxTest, FadeOutStopsAndPutsTheRecordedVolumeBack) {
    Jukebox& jukebox = MakeJukebox();
    jukebox.PlayTrack("music");
    jukebox.FadeOut("music", 1);
    loop.RunFor(0.5);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(music->Volume(), 0.8);
    loop.RunFor(0.6);
    EXPECT_FALSE(music->IsPlaying());
    // The volume returns to 0.8 once the source has stopped. If it stayed at the faded level, a
    // play that does not set the volume itself would be silent.
    EXPECT_DOUBLE_EQ(music->Volume(), 0.8);

    // A later play starts from the right level and is not touched by the finished fade.
    jukebox.PlayTrack("music");
    loop.RunFor(1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_DOUBLE_EQ(music->Volume(), 0.8);
}

TEST_F(JukeboxTest, FadeInDuringAFadeOutKillsItAndKeepsPlaying) {
    Jukebox& jukebox = MakeJukebox();
    jukebox.PlayTrack("music");
    jukebox.FadeOut("music", 1);
    loop.RunFor(0.5);
    // The fade-in begins from silence and from the start of the clip; it does not continue from
    // the level the fade-out had reached.
    jukebox.FadeIn("music", 1);
    EXPECT_DOUBLE_EQ(music->Volume(), 0);
    EXPECT_DOUBLE_EQ(music->Time(), 0);
    // The old fade-out was due to end 0.5 s into this wait, and its ending stops the source. Still
    // playing after 2 s means it was cancelled, not merely overtaken.
    loop.RunFor(2);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_DOUBLE_EQ(music->Volume(), 0.8);
}

TEST_F(JukeboxTest, PlayDuringAFadeOutIsNotStoppedByIt) {
    Jukebox& jukebox = MakeJukebox();
    jukebox.PlayTrack("music");
    jukebox.FadeOut("music", 1);
    loop.RunFor(0.5);
    // A plain play has to cancel the running fade as well. Otherwise the fade would lower the
    // volume again and stop the track 0.5 s later, inside the 1 s run below.
    jukebox.PlayTrack("music");
    loop.RunFor(1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_DOUBLE_EQ(music->Volume(), 0.8);
}

TEST_F(JukeboxTest, FadeAllOutFadesEverySource) {
    Jukebox& jukebox = MakeJukebox();
    jukebox.PlayTrack("music");
    jukebox.PlayTrack("effect");
    jukebox.FadeAllOut(0.5);
    loop.RunFor(0.6);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_DOUBLE_EQ(music->Volume(), 0.8);
    EXPECT_DOUBLE_EQ(effect->Volume(), 0.3);
    // Jingle was never started. Fading it along with the others must still leave it at its
    // recorded volume.
    EXPECT_DOUBLE_EQ(jingle->Volume(), 0.5);
}

// --- One-shots

class JukeboxOneShotTest : public JukeboxTest {
protected:
    void SetUp() override {
        JukeboxTest::SetUp();
        loop.SetTargetFrameRate(1000);  // 1 ms frames: lifetimes to the millisecond
    }

    // Plays and runs until the one-shot object is there; the clock time it appeared.
    double StartOneShot(Task<void>& task, double volume = 1, double pitch = 1) {
        // The task goes out through a parameter so that the caller can hold on to it and watch it
        // finish. PlayOneShot is called on the class, without a jukebox in the scene.
        task = Jukebox::PlayOneShot("sounds/sfx/click_button", AudioManager::Channel::SFX, volume,
                                    pitch);
        // The clip is loaded first, so the object appears some frames after the call. Lifetimes
        // are therefore measured from the returned time and not from the moment of the call.
        EXPECT_TRUE(RunUntil([&] { return OneShotObject() != nullptr; }));
        return clock.Now();
    }
};

TEST_F(JukeboxOneShotTest, VolumeAndPitchAreClamped) {
    struct Case {
        double volume, pitch, playedVolume, playedPitch;
    };
    // Volume is limited to 0 to 1 and pitch to 0 to 3: 1.7 plays at 1, -0.2 at 0, pitch -1 at 0
    // and pitch 5 at 3. Values inside the range pass through unchanged.
    const Case cases[] = {{0.5, 1, 0.5, 1}, {1.7, 1, 1, 1}, {-0.2, 1, 0, 1},
                          {1, -1, 1, 0},    {1, 5, 1, 3},   {1, 2.5, 1, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.volume) + " / " + std::to_string(c.pitch));
        Task<void> task;
        StartOneShot(task, c.volume, c.pitch);
        AudioSource* source = OneShotSource();
        ASSERT_NE(source, nullptr);
        EXPECT_DOUBLE_EQ(source->Volume(), c.playedVolume);
        EXPECT_DOUBLE_EQ(source->Pitch(), c.playedPitch);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->Clip()->Name(), "sounds/sfx/click_button");
        EXPECT_EQ(source->OutputAudioMixerGroup(),
                  AudioManager::GetMixerGroup(AudioManager::Channel::SFX));
        // Each one-shot must be over before the next case starts, or OneShotObject could find the
        // old one and its values would be compared.
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        task.Result();
    }
}

TEST_F(JukeboxOneShotTest, LivesTheClipLengthTimesTheTimeScaleInRealTime) {
    struct Case {
        double timeScale;
        double life;
    };
    // Clip of 2 s; at time scale 0 the floor of 1 % applies.
    const Case cases[] = {{1, 2}, {0.5, 1}, {0, 0.02}, {0.001, 0.02}, {2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        platform::engine::Time::SetTimeScale(c.timeScale);
        Task<void> task;
        const double start = StartOneShot(task);
        EXPECT_EQ(OneShotObject()->Parent(), nullptr);
        EXPECT_GT(content->LoadedAssetCount(), 0u);
        // Stops 4 ms before the expected end; the 8 ms run below crosses it. For a life of 0.02 s
        // the object must exist at 0.016 and be gone by 0.024, which needs the 1 ms frames.
        loop.RunFor(c.life - 0.004 - (clock.Now() - start));
        EXPECT_NE(OneShotObject(), nullptr);
        EXPECT_FALSE(task.IsCompleted());
        loop.RunFor(0.008);
        EXPECT_EQ(OneShotObject(), nullptr);
        // The object disappears first. The waiting task gets one more frame to notice and finish,
        // and by then the clip has been released.
        loop.RunFrame();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(content->LoadedAssetCount(), 0u);  // the clip was given back
    }
}

TEST_F(JukeboxOneShotTest, AnObjectDestroyedEarlyStillGivesItsClipBack) {
    Task<void> task;
    StartOneShot(task);
    // Destroyed long before its 2 s are up. The task must notice that within two frames instead of
    // waiting out the clip length, and still release the clip.
    Object::Destroy(*OneShotObject());
    loop.RunFrames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
}

TEST_F(JukeboxOneShotTest, AClipThatDoesNotLoadPlaysNothing) {
    auto task = Jukebox::PlayOneShot("sounds/sfx/none", AudioManager::Channel::SFX);
    // A failed load ends the task normally, without creating an object or leaving an asset loaded.
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 20));
    task.Result();
    EXPECT_EQ(OneShotObject(), nullptr);
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
}

TEST_F(JukeboxOneShotTest, PlayAsOneShotUsesTheSourcesAddressGroupVolumeAndPitch) {
    Jukebox& jukebox = MakeJukebox();
    // This local hides the fixture's music source: here the name means a mixer group.
    auto* music = AudioManager::GetMixerGroup(AudioManager::Channel::Music);
    jingle->SetOutputAudioMixerGroup(music);
    jingle->SetVolume(0.25);
    jingle->SetPitch(1.5);
    jukebox.PlayAsOneShot("jingle");
    ASSERT_TRUE(RunUntil([&] { return OneShotObject() != nullptr; }));
    AudioSource* source = OneShotSource();
    // The clip is the one loaded through the injector's address. The clip that AddSource gave the
    // source is called "jingle", so the name tells the two apart.
    EXPECT_EQ(source->Clip()->Name(), "sounds/jingle");
    EXPECT_EQ(source->OutputAudioMixerGroup(), music);
    EXPECT_DOUBLE_EQ(source->Volume(), 0.25);
    EXPECT_DOUBLE_EQ(source->Pitch(), 1.5);
    EXPECT_FALSE(jingle->IsPlaying());  // the track itself keeps its state

    // Music is a known track, so the lookup succeeds; without an injector there is no address to
    // load from.
    EXPECT_THROW(jukebox.PlayAsOneShot("music"), std::logic_error);  // no injector
}

// --- JukeboxPlayer

class JukeboxPlayerTest : public JukeboxTest {
protected:
    // A player on an inactive object, so that fields are in place before it wakes.
    JukeboxPlayer& MakePlayer(Jukebox& jukebox, const std::string& track) {
        Object& object = Object::Create("Player");
        object.SetActive(false);
        auto& player = object.AddComponent<JukeboxPlayer>();
        player.SetJukebox(&jukebox);
        player.SetSoundIndex(track);
        return player;
    }
};

TEST_F(JukeboxPlayerTest, PlaysOnStartOrOnEveryEnable) {
    Jukebox& jukebox = MakeJukebox();
    // The two players drive different tracks, so each flag can be observed on its own.
    JukeboxPlayer& onAwake = MakePlayer(jukebox, "music");
    onAwake.playOnAwake = true;
    JukeboxPlayer& onEnable = MakePlayer(jukebox, "effect");
    onEnable.playOnEnable = true;

    onAwake.GetObject().SetActive(true);
    onEnable.GetObject().SetActive(true);
    EXPECT_TRUE(effect->IsPlaying());  // enable is at once
    EXPECT_FALSE(music->IsPlaying());
    loop.RunFrame();
    EXPECT_TRUE(music->IsPlaying());  // start comes before the first frame's update

    // Both tracks are silenced before the second activation, so whatever plays afterwards was
    // started by it.
    jukebox.StopTrack("music");
    jukebox.StopTrack("effect");
    onAwake.GetObject().SetActive(false);
    onEnable.GetObject().SetActive(false);
    onAwake.GetObject().SetActive(true);
    onEnable.GetObject().SetActive(true);
    loop.RunFrame();
    // Start runs once in a component's life, so playOnAwake does not play again on the second
    // activation. playOnEnable does.
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(JukeboxPlayerTest, NotReadyStaysSilent) {
    Jukebox& jukebox = MakeJukebox();
    // There are two ways of not being ready: a track name the jukebox does not know, and no
    // jukebox at all. Either must make the player do nothing.
    JukeboxPlayer& missing = MakePlayer(jukebox, "nope");
    missing.playOnEnable = true;
    JukeboxPlayer& none = MakePlayer(jukebox, "music");
    none.SetJukebox(nullptr);
    none.playOnEnable = true;
    EXPECT_FALSE(missing.IsJukeboxReady());
    EXPECT_FALSE(none.IsJukeboxReady());
    missing.GetObject().SetActive(true);
    none.GetObject().SetActive(true);
    // Playing "nope" directly on the jukebox would throw. The player checks readiness first and
    // returns quietly, and the last check below makes sure no error was logged either.
    EXPECT_NO_THROW(missing.PlayInstant());
    loop.RunFrame();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(Texts(platform::engine::LogLevel::Error).empty());
}

TEST_F(JukeboxPlayerTest, DelayedPlayWaitsAndDiesWithDeactivation) {
    Jukebox& jukebox = MakeJukebox();
    JukeboxPlayer& player = MakePlayer(jukebox, "music");
    player.playWithDelay = 0.5;
    // The delay is tied to the object being active, so the player is activated before Play is
    // called.
    player.GetObject().SetActive(true);

    player.Play();
    // With a delay of 0.5 s the track is silent at 0.4 s and playing at 0.6 s.
    loop.RunFor(0.4);
    EXPECT_FALSE(music->IsPlaying());
    loop.RunFor(0.2);
    EXPECT_TRUE(music->IsPlaying());

    jukebox.StopTrack("music");
    player.Play();
    loop.RunFor(0.3);
    // Switched off and on with 0.2 s of the delay left and no frame in between. The pending play
    // must be dropped by the deactivation itself and not revived by the activation; the 1 s run
    // would reveal it.
    player.GetObject().SetActive(false);
    player.GetObject().SetActive(true);
    loop.RunFor(1);
    EXPECT_FALSE(music->IsPlaying());

    // PlayInstant ignores playWithDelay: the track plays before another frame has run. It also
    // shows that the cancelled play left the player usable.
    player.PlayInstant();
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
}  // namespace jukeboxtest
