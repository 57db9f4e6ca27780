/*
 * Drives AudioManager's single instance against a mixer parsed from kMix, and checks volumes from
 * two sides: the manager's relative value and the raw decibels in the mixer. Mixer, instance and
 * listener are shared by the whole process, so the fixture installs a fresh mix before each test
 * and undoes mutes, mixer and listener afterwards. The built-in mixer is tested outside the
 * fixture, which would put kMix in its place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/config/AudioManager.h"
#include "platform/device/audio/AudioListener.h"
#include "platform/device/audio/AudioMixer.h"

namespace {

using core::app::AudioManager;
using Channel = AudioManager::Channel;
using platform::device::AudioListener;
using platform::device::AudioMixer;

// A mix with a level of its own on each channel, so that relative volumes are visible.
constexpr std::string_view kMix = R"({
  "name": "MasterMixer",
  "groups": ["Master", "Master/Slots", "Master/Music", "Master/SFX", "Master/SFX/SFXReverb",
             "Master/Notifications", "Master/Events", "Master/DBC"],
  "parameters": {"Master": 0, "Slots": -2, "Music": -3, "SFX": 0, "SFXReverb": -12,
                 "Notifications": -1, "Events": 0, "DBC": -4.5}
})";

// Raw mixer level, past the manager's conversion. Needs a mixer in place, because MasterMixer() is
// dereferenced unchecked.
float Level(Channel channel) {
    float db = 0;
    AudioManager::MasterMixer()->GetFloat(AudioManager::ChannelName(channel), db);
    return db;
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        AudioManager::UseMasterMixer(AudioMixer::Parse(kMix));
        AudioListener::Reset();
    }
    ~AudioManagerTest() override {
        // The instance outlives the test, so a mute left on would carry over. Channels are unmuted
        // while the test's mixer is still installed.
        for (Channel channel : AudioManager::kChannels) {
            audio.UnmuteChannel(channel);
        }
        audio.SetMuted(false);
        AudioManager::UseMasterMixer(nullptr);
        AudioListener::Reset();
    }

    AudioManager& audio = AudioManager::Instance();
};

TEST_F(AudioManagerTest, ChannelTableTakesTheMixLevelsAsFullVolume) {
    const auto& channels = audio.Channels();
    ASSERT_EQ(channels.size(), 8u);
    // Music lies at -3 dB in the mix, and 10^(-3/20) is about 0.708. That amplitude is its full
    // volume, so GetVolume reads 1 for it below, as it does for SFX at 0 dB.
    EXPECT_NEAR(channels.at(Channel::Music).VolumeRange, std::pow(10.0, -3.0 / 20.0), 1e-6);
    EXPECT_NEAR(channels.at(Channel::SFX).VolumeRange, 1.0, 1e-6);
    for (Channel channel : AudioManager::kChannels) {
        EXPECT_NEAR(audio.GetVolume(channel), 1.0, 1e-5) << AudioManager::ChannelName(channel);
        EXPECT_FALSE(audio.IsChannelMuted(channel));
    }
    EXPECT_FLOAT_EQ(audio.GetDecibel(Channel::DBC), -4.5f);
}

struct DecibelCase {
    const char* name;
    Channel channel;
    float volume;
    float expectedDb;      // the mixer parameter afterwards
    float expectedVolume;  // GetVolume afterwards
};

void PrintTo(const DecibelCase& c, std::ostream* out) {
    *out << c.name;
}

class AudioDecibelMapping : public AudioManagerTest,
                            public ::testing::WithParamInterface<DecibelCase> {};

TEST_P(AudioDecibelMapping, SetsTheParameterRelativeToTheMixLevel) {
    const DecibelCase& c = GetParam();
    audio.SetVolume(c.channel, c.volume);
    // Expected decibels are the mix level plus 20*log10(volume): 0.5 adds -6.02, so Music lands at
    // -9.02; 0.1 adds -20, so Slots lands at -22.
    EXPECT_NEAR(Level(c.channel), c.expectedDb, 0.01);
    EXPECT_NEAR(audio.GetVolume(c.channel), c.expectedVolume, 1e-4);
}

// Volumes act within 0.0000001 to 1. Zero, negative and NaN take the lower end, -140 dB relative
// to the mix, hence -144.5 for DBC at -4.5; 2 is cut to 1 and leaves Notifications at its -1.
INSTANTIATE_TEST_SUITE_P(
    Channels, AudioDecibelMapping,
    ::testing::Values(
        DecibelCase{"MusicHalf", Channel::Music, 0.5f, -3.0f - 6.0206f, 0.5f},
        DecibelCase{"SfxHalf", Channel::SFX, 0.5f, -6.0206f, 0.5f},
        DecibelCase{"SlotsTenth", Channel::Slots, 0.1f, -22.0f, 0.1f},
        DecibelCase{"ReverbFull", Channel::SFXReverb, 1.0f, -12.0f, 1.0f},
        DecibelCase{"AboveOneActsAsOne", Channel::Notifications, 2.0f, -1.0f, 1.0f},
        DecibelCase{"ZeroIsTheLowestLevel", Channel::Master, 0.0f, -140.0f, 0.0000001f},
        DecibelCase{"NegativeIsTheLowestLevel", Channel::DBC, -3.0f, -144.5f, 0.0000001f},
        DecibelCase{"NotANumberIsTheLowestLevel", Channel::Events, std::nanf(""), -140.0f,
                    0.0000001f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AudioManagerTest, NamedVolumesReachTheirChannels) {
    audio.SetMusicVolume(0.25f);
    audio.SetSlotsVolume(0.5f);
    audio.SetDbcVolume(0.8f);
    EXPECT_NEAR(audio.MusicVolume(), 0.25f, 1e-5);
    EXPECT_NEAR(audio.SlotsVolume(), 0.5f, 1e-5);
    EXPECT_NEAR(audio.DbcVolume(), 0.8f, 1e-5);
    EXPECT_NEAR(audio.SFXVolume(), 1.0f, 1e-5);
    EXPECT_NEAR(Level(Channel::Music), -3.0f - 12.0412f, 0.01);
}

TEST_F(AudioManagerTest, VolumeSetWhileMutedTakesEffectAtUnmute) {
    audio.SetVolume(Channel::Music, 0.8f);
    audio.MuteChannel(Channel::Music, true);
    EXPECT_TRUE(audio.IsChannelMuted(Channel::Music));
    EXPECT_NEAR(Level(Channel::Music), -140.0f - 3.0f, 0.01);

    audio.SetVolume(Channel::Music, 0.3f);
    EXPECT_NEAR(Level(Channel::Music), -143.0f, 0.01) << "the mixer is not touched while muted";

    audio.MuteChannel(Channel::Music, false);
    EXPECT_FALSE(audio.IsChannelMuted(Channel::Music));
    // The volume asked for during the mute, not the 0.8 from before it.
    EXPECT_NEAR(audio.GetVolume(Channel::Music), 0.3f, 1e-5);
}

TEST_F(AudioManagerTest, SecondMuteKeepsTheLevelFromBeforeTheFirst) {
    audio.SetVolume(Channel::SFX, 0.6f);
    audio.MuteChannel(Channel::SFX, true);
    // If this call saved the level again it would save the muted one, and unmuting would restore
    // silence instead of 0.6.
    audio.MuteChannel(Channel::SFX, true);
    audio.UnmuteChannel(Channel::SFX);
    EXPECT_NEAR(audio.GetVolume(Channel::SFX), 0.6f, 1e-5);
}

TEST_F(AudioManagerTest, UnmutingAnUnmutedChannelChangesNothing) {
    audio.SetVolume(Channel::Events, 0.4f);
    audio.UnmuteChannel(Channel::Events);
    EXPECT_NEAR(audio.GetVolume(Channel::Events), 0.4f, 1e-5);
    EXPECT_FALSE(audio.IsChannelMuted(Channel::Events));
}

TEST_F(AudioManagerTest, GlobalSwitchDrivesTheListener) {
    // This switch shows in the listener's volume, 0 or 1, where MuteChannel shows in a mixer
    // parameter.
    audio.SetMuted(true);
    EXPECT_TRUE(audio.Muted());
    EXPECT_EQ(AudioListener::Volume(), 0.0);
    audio.SetMuted(false);
    EXPECT_FALSE(audio.Muted());
    EXPECT_EQ(AudioListener::Volume(), 1.0);
}

TEST_F(AudioManagerTest, MixerGroupsByChannelName) {
    EXPECT_EQ(AudioManager::GetMixerGroup(Channel::SFX)->Path(), "Master/SFX");
    // The channel name matches the last part of the path: SFXReverb lies under SFX, and Master
    // must give the root although every path begins with it.
    EXPECT_EQ(AudioManager::GetMixerGroup(Channel::SFXReverb)->Path(), "Master/SFX/SFXReverb");
    EXPECT_EQ(AudioManager::GetMixerGroup(Channel::Master)->Path(), "Master");
}

TEST_F(AudioManagerTest, WithoutAMixerChannelsReadFullAndSettingThemIsHarmless) {
    AudioManager::UseMasterMixer(nullptr);
    EXPECT_EQ(AudioManager::GetMixerGroup(Channel::Music), nullptr);
    EXPECT_EQ(audio.GetDecibel(Channel::Music), 0.0f);
    // With no mixer there is nothing to write to: the 0.5 is dropped, and the channel goes on
    // reading full volume.
    audio.SetVolume(Channel::Music, 0.5f);
    EXPECT_NEAR(audio.GetVolume(Channel::Music), 1.0f, 1e-6);
}

TEST(AudioManagerBuiltIn, TheBuiltInMixerCarriesEveryChannelAtItsMixLevel) {
    auto mixer = AudioManager::LoadBuiltInMasterMixer();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Name(), "MasterMixer");
    AudioManager::UseMasterMixer(std::move(mixer));
    for (Channel channel : AudioManager::kChannels) {
        const auto name = AudioManager::ChannelName(channel);
        ASSERT_NE(AudioManager::GetMixerGroup(channel), nullptr) << name;
        EXPECT_TRUE(AudioManager::MasterMixer()->HasParameter(name)) << name;
        EXPECT_NEAR(AudioManager::Instance().GetVolume(channel), 1.0f, 1e-5) << name;
    }
    // Without a mixer this would read 0, so a level below 0 shows that the full volumes above come
    // from a real mix.
    EXPECT_LT(AudioManager::Instance().GetDecibel(Channel::Music), 0.0f);
    // Takes the mixer out by hand, as no fixture does it here.
    AudioManager::UseMasterMixer(nullptr);
}

}  // namespace
