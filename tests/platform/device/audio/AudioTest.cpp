/*
 * Checks the mixer's named parameters and groups, then the playback clock of an AudioSource. The
 * mixer tests use a mixer made in code or parsed from JSON text. The source tests advance a manual
 * clock in 0.1 s frames over a clip of one second, so a frame count translates directly into a
 * playback position. Listener volume and pause are shared by the whole process, so the fixture
 * resets them after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioListener.h"
#include "platform/device/audio/AudioMixer.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"

namespace platform::device {
namespace {

using engine::Loop;
using engine::ManualClock;
using engine::Object;

// Exposes parameters for Master, Music and SFX only; Master/SFXReverb is a group without a
// parameter. The returned object is built directly in the caller's variable, so no copy or move is
// involved.
AudioMixer MakeMixer() {
    return AudioMixer("MasterMixer", {"Master", "Master/Music", "Master/SFX", "Master/SFXReverb"},
                      {"Master", "Music", "SFX"});
}

TEST(AudioMixerTest, ExposedParametersStartAtZeroAndKeepWhatIsSet) {
    AudioMixer mixer = MakeMixer();
    // The odd starting value shows that GetFloat really writes the 0 expected below.
    float db = 99;
    ASSERT_TRUE(mixer.GetFloat("Music", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_TRUE(mixer.SetFloat("Music", -6.0206f));
    ASSERT_TRUE(mixer.GetFloat("Music", db));
    EXPECT_FLOAT_EQ(db, -6.0206f);
    EXPECT_TRUE(mixer.ClearFloat("Music"));
    ASSERT_TRUE(mixer.GetFloat("Music", db));
    EXPECT_EQ(db, 0.0f);
}

TEST(AudioMixerTest, UnknownOrInvalidParametersAreRefused) {
    AudioMixer mixer = MakeMixer();
    float db = 42;
    EXPECT_FALSE(mixer.GetFloat("Reverb", db));
    EXPECT_EQ(db, 42) << "a refused read must leave the output alone";
    EXPECT_FALSE(mixer.SetFloat("Reverb", -3));
    EXPECT_FALSE(mixer.ClearFloat("Reverb"));
    EXPECT_FALSE(mixer.GetFloat("music", db)) << "names are case-sensitive";
    // A NaN is refused even for a known name, and the stored value stays at 0.
    EXPECT_FALSE(mixer.SetFloat("SFX", std::nanf("")));
    ASSERT_TRUE(mixer.GetFloat("SFX", db));
    EXPECT_EQ(db, 0.0f);
}

// The search text may match anywhere in the path, so "SFX" also finds "Master/SFXReverb". Results
// keep the order in which the groups were given, while Name is the last part of the path.
TEST(AudioMixerTest, FindsGroupsByPartOfTheirPath) {
    AudioMixer mixer = MakeMixer();
    auto sfx = mixer.FindMatchingGroups("SFX");
    ASSERT_EQ(sfx.size(), 2u);
    EXPECT_EQ(sfx[0]->Name(), "SFX");
    EXPECT_EQ(sfx[1]->Name(), "SFXReverb");
    EXPECT_EQ(sfx[0]->Path(), "Master/SFX");
    // A group refers back to the very mixer that owns it, so the mixer has to outlive the pointers
    // returned here.
    EXPECT_EQ(&sfx[0]->Mixer(), &mixer);
    EXPECT_TRUE(mixer.FindMatchingGroups("Events").empty());
}

TEST(AudioMixerTest, ParsesTheMixerDataFile) {
    auto mixer = AudioMixer::Parse(
        R"({"name":"MasterMixer","groups":["Master","Master/Music"],"parameters":{"Master":0,"Music":-3.5}})");
    ASSERT_NE(mixer, nullptr);
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("Music", db));
    EXPECT_FLOAT_EQ(db, -3.5f);
    EXPECT_EQ(mixer->Groups().size(), 2u);
    EXPECT_EQ(mixer->ParameterNames(), (std::vector<std::string>{"Master", "Music"}));
}

TEST(AudioMixerTest, RefusesBadMixerData) {
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it may stay installed only while that
    // vector lives.
    auto previous = engine::PlatformLog::SetSink(
        [&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    for (const char* bad : {"", "[]", R"({"groups":[]})", R"({"name":"M","groups":[1]})",
                            R"({"name":"M","groups":["A"],"parameters":{"A":"loud"}})",
                            R"({"name":"M","groups":["A"],"parameters":[]})"}) {
        EXPECT_EQ(AudioMixer::Parse(bad), nullptr) << bad;
    }
    // The old sink goes back before the assertions, since a failed ASSERT leaves the function at
    // once and would leave a sink pointing at a dead vector.
    engine::PlatformLog::SetSink(std::move(previous));
    // One line per refused input; the loop above tries six.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("Audio mixer data refused: ", 0), 0u) << lines[0];
}

class AudioSourceTest : public ::testing::Test {
protected:
    ManualClock clock;
    Loop loop{clock};
    AudioMixer mixer = MakeMixer();
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("jingle", 1.0);
    AudioSource& source = Object::Create("Speaker").AddComponent<AudioSource>();

    AudioSourceTest() {
        loop.SetTargetFrameRate(10);  // 0.1 s per frame keeps the arithmetic readable
        source.SetClip(clip);
    }
    // Tests here pause the listener or lower its volume; without the reset the next test would
    // start with those values.
    ~AudioSourceTest() override { AudioListener::Reset(); }
};

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLength) {
    source.Play();
    loop.RunFrames(9);  // 0.9 s
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.9, 1e-9);
    // The tenth frame reaches 1.0 s exactly, which already counts as the end. The position then
    // stays at the end and is not rewound.
    loop.RunFrames(1);  // 1.0 s
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 1.0, 1e-9);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
    source.SetLoop(true);
    source.Play();
    loop.RunFrames(25);
    EXPECT_TRUE(source.IsPlaying());
    // 25 frames make 2.5 s, which leaves 0.5 s after two full rounds of the clip.
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds) {
    source.Play();
    loop.RunFrames(5);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // These 2 s of pause would end the clip twice over if they counted; only the 5 frames before
    // and the 4 after add up, to 0.9 s.
    loop.RunFrames(20);
    source.UnPause();
    loop.RunFrames(4);
    EXPECT_TRUE(source.IsPlaying()) << "0.9 s played, the pause must not count";
    loop.RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioSourceTest, PitchAndListenerPauseChangeHowFastTheClipRuns) {
    source.SetPitch(2.0);
    source.Play();
    loop.RunFrames(4);
    EXPECT_TRUE(source.IsPlaying());
    // The source has covered 4 * 0.1 * 2 = 0.8 s. The listener's pause freezes it there, and one
    // more frame adds 0.2 s and reaches the end.
    AudioListener::SetPause(true);
    loop.RunFrames(10);
    EXPECT_NEAR(source.Time(), 0.8, 1e-9);
    AudioListener::SetPause(false);
    loop.RunFrames(1);
    EXPECT_FALSE(source.IsPlaying()) << "0.4 s at double speed plus 0.1 s reach the end";
}

TEST_F(AudioSourceTest, ValuesAreClampedAndMuteSilencesOnly) {
    source.SetVolume(2);
    EXPECT_EQ(source.Volume(), 1);
    source.SetVolume(-1);
    EXPECT_EQ(source.Volume(), 0);
    source.SetVolume(0.5);
    source.SetPitch(9);
    EXPECT_EQ(source.Pitch(), 3);
    source.SetMute(true);
    EXPECT_EQ(source.EffectiveVolume(), 0);
    source.SetMute(false);
    AudioListener::SetVolume(0.5);
    // The source's 0.5 times the listener's 0.5 gives 0.25; the earlier mute left the stored
    // volume untouched.
    EXPECT_DOUBLE_EQ(source.EffectiveVolume(), 0.25);
}

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheirGroup) {
    auto click = std::make_shared<AudioClip>("click", 0.1);
    // Taking the first match relies on "Master/SFX" being listed before "Master/SFXReverb" in
    // MakeMixer.
    source.SetOutputAudioMixerGroup(mixer.FindMatchingGroups("SFX").front());
    loop.RunFrames(3);
    source.PlayOneShot(click, 0.7);
    ASSERT_EQ(source.OneShots().size(), 1u);
    EXPECT_EQ(source.OneShots()[0].clip->Name(), "click");
    EXPECT_DOUBLE_EQ(source.OneShots()[0].volumeScale, 0.7);
    EXPECT_NEAR(source.OneShots()[0].time, 0.3, 1e-9);
    EXPECT_EQ(source.OneShots()[0].group->Name(), "SFX");
    // A one-shot is recorded with the time of its call, here three frames or 0.3 s, and does not
    // put the source itself into the playing state.
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsTheSource) {
    source.Play();
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Deactivating has stopped the source, so it is play-on-awake that starts it when the object
    // becomes active again.
    source.SetPlayOnAwake(true);
    source.GetObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace platform::device
