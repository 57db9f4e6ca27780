#pragma once
// AudioManager: the app's global sound controls. One mute switch for everything (the audio
// listener's master volume) and, for each channel of the master mixer, a relative volume and
// a mute state. It plays nothing itself; sound components route their one-shots to the mixer
// group of their channel (GetMixerGroup).
//
//   AudioManager::Instance().SetMuted(true);                    // listener volume 0
//   AudioManager::Instance().SetMusicVolume(0.5f);              // 6 dB under the mix level
//   AudioManager::Instance().MuteChannel(AudioManager::Channel::SFX, true);
//
// Relative volume. 1.0 is the level the mixer had when the channel table was built (first
// use after the mixer was loaded); volumes are clamped to 0.0000001 .. 1, so a channel can be
// lowered below its mix level but never raised above it, and the decibel value stays finite.
// A volume set while its channel is muted is remembered and applied at the next unmute.
//
// The master mixer. The mixer asset "MasterMixer" is a built-in resource: a mixer whose
// groups and exposed volume parameters bear the channel names, all at their mix levels. It is
// loaded on first use and kept for the process, shared by every reader; a reload of the app
// keeps it. UseMasterMixer replaces it (tests, or a build that brings its own mix) and drops
// the channel table so that the new mixer's levels become the channels' 1.0. Without a mixer,
// or for a parameter the mixer does not expose, a channel reads 0 dB and setting it changes
// only the remembered state.
//
// Rules: main thread only. The instance lives for the whole process.

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "platform/engine/EnumTraits.h"

namespace platform::device {
class AudioMixer;
class AudioMixerGroup;
}  // namespace platform::device

namespace core::app {

class AudioManager {
public:
    // The value names are also the names of the mixer's groups and volume parameters.
    enum class Channel {
        Master = 0,
        Slots = 1,
        Music = 2,
        SFX = 3,
        SFXReverb = 4,
        Notifications = 5,
        Events = 6,
        DBC = 7,
    };
    static constexpr std::array<Channel, 8> kChannels = {
        Channel::Master,    Channel::Slots,         Channel::Music,  Channel::SFX,
        Channel::SFXReverb, Channel::Notifications, Channel::Events, Channel::DBC};
    // The lowest relative volume; 0 would be minus infinity decibels.
    static constexpr float kMinVolume = 0.0000001f;
    static constexpr std::string_view kMasterMixerName = "MasterMixer";

    struct ChannelProperties {
        // The channel's mix level as a linear gain, 10^(dB / 20).
        float VolumeRange = 1.0f;
        bool Muted = false;
        // The relative volume restored by the next unmute.
        float PreMuteVolume = 1.0f;
    };

    static AudioManager& Instance();

    // "Master" ... "DBC".
    static std::string_view ChannelName(Channel channel);

    // --- Global switch
    bool Muted() const { return _muted; }
    // Sets the listener's master volume to 0 (true) or 1 (false).
    void SetMuted(bool muted);

    // --- Channels
    // The mixer's parameter named after the channel, in decibels.
    float GetDecibel(Channel channel) const;
    // 10^(GetDecibel / 20).
    float GetVolumeRaw(Channel channel) const;
    // GetVolumeRaw relative to the channel's mix level.
    float GetVolume(Channel channel);
    void SetVolume(Channel channel, float volume);
    void MuteChannel(Channel channel, bool mute);
    void UnmuteChannel(Channel channel);
    bool IsChannelMuted(Channel channel);
    // Built on first use, one entry per channel.
    const std::map<Channel, ChannelProperties>& Channels();

    float MasterVolume() { return GetVolume(Channel::Master); }
    void SetMasterVolume(float v) { SetVolume(Channel::Master, v); }
    float SlotsVolume() { return GetVolume(Channel::Slots); }
    void SetSlotsVolume(float v) { SetVolume(Channel::Slots, v); }
    float MusicVolume() { return GetVolume(Channel::Music); }
    void SetMusicVolume(float v) { SetVolume(Channel::Music, v); }
    float SFXVolume() { return GetVolume(Channel::SFX); }
    void SetSFXVolume(float v) { SetVolume(Channel::SFX, v); }
    float SFXReverbVolume() { return GetVolume(Channel::SFXReverb); }
    void SetSFXReverbVolume(float v) { SetVolume(Channel::SFXReverb, v); }
    float NotificationsVolume() { return GetVolume(Channel::Notifications); }
    void SetNotificationsVolume(float v) { SetVolume(Channel::Notifications, v); }
    float EventsVolume() { return GetVolume(Channel::Events); }
    void SetEventsVolume(float v) { SetVolume(Channel::Events, v); }
    float DbcVolume() { return GetVolume(Channel::DBC); }
    void SetDbcVolume(float v) { SetVolume(Channel::DBC, v); }

    // --- The master mixer
    // The first group whose name is the channel's name; nullptr without one.
    static platform::device::AudioMixerGroup* GetMixerGroup(Channel channel);
    // The loaded mixer (loading it on first use); nullptr when the resource is unusable.
    static platform::device::AudioMixer* MasterMixer();
    // Replaces the mixer (nullptr: none) and drops the channel table.
    static void UseMasterMixer(std::unique_ptr<platform::device::AudioMixer> mixer);
    // A fresh copy of the built-in asset; nullptr (with an error line) when it is unusable.
    static std::unique_ptr<platform::device::AudioMixer> LoadBuiltInMasterMixer();

private:
    AudioManager() = default;
    ChannelProperties& Properties(Channel channel);

    std::map<Channel, ChannelProperties> _channels;
    bool _channelsBuilt = false;
    bool _muted = false;
};

}  // namespace core::app

template <>
struct platform::engine::EnumTraits<core::app::AudioManager::Channel> {
    using enum core::app::AudioManager::Channel;
    static constexpr std::array<EnumEntry<core::app::AudioManager::Channel>, 8> entries{{
        {Master, "Master"},
        {Slots, "Slots"},
        {Music, "Music"},
        {SFX, "SFX"},
        {SFXReverb, "SFXReverb"},
        {Notifications, "Notifications"},
        {Events, "Events"},
        {DBC, "DBC"},
    }};
};
