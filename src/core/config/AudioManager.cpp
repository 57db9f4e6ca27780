/*
 * Turns relative channel volumes into decibel values on the named parameters of one shared mixer,
 * and back. Each channel's mix level is captured as a linear gain when the channel table is built,
 * and relative reads and writes are scaled by it. Properties builds the table on demand, which in
 * turn loads the mixer, so no set-up call is needed. The mixer slot lives outside the instance, so
 * replacing the mixer also has to invalidate the instance's table. The global mute acts on the
 * listener alone and leaves the channel states untouched.
 */
#include "core/config/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/Log.h"
#include "platform/device/audio/AudioListener.h"
#include "platform/device/audio/AudioMixer.h"

namespace core::app {
namespace {

using platform::device::AudioMixer;

// The built-in mixer asset: one group and one exposed volume per channel at its mix level.
// The music sits under the effects and the reverb send is a low bed.
constexpr std::string_view kMasterMixerAsset = R"({
  "name": "MasterMixer",
  "groups": ["Master", "Master/Slots", "Master/Music", "Master/SFX", "Master/SFX/SFXReverb",
             "Master/Notifications", "Master/Events", "Master/DBC"],
  "parameters": {"Master": 0, "Slots": 0, "Music": -6, "SFX": 0, "SFXReverb": -10,
                 "Notifications": 0, "Events": 0, "DBC": 0}
})";

// A null mixer with loaded set is a settled state: after a failed load or UseMasterMixer(nullptr),
// no further load is tried.
struct MixerSlot {
    std::unique_ptr<AudioMixer> mixer;
    bool loaded = false;
};

MixerSlot& Slot() {
    static MixerSlot slot;
    return slot;
}

}  // namespace

AudioManager& AudioManager::Instance() {
    static AudioManager* instance = new AudioManager();  // never destroyed, like the mixer
    return *instance;
}

std::string_view AudioManager::ChannelName(Channel channel) {
    return platform::engine::EnumName(channel).value_or("");
}

void AudioManager::SetMuted(bool muted) {
    platform::device::AudioListener::SetVolume(muted ? 0.0 : 1.0);
    _muted = muted;
}

float AudioManager::GetDecibel(Channel channel) const {
    float decibel = 0.0f;
    if (auto* mixer = MasterMixer()) {
        mixer->GetFloat(ChannelName(channel), decibel);
    }
    return decibel;
}

// For example, -6 dB gives 10^(-0.3), about 0.501, and 0 dB gives 1.
float AudioManager::GetVolumeRaw(Channel channel) const {
    return static_cast<float>(std::pow(10.0, static_cast<double>(GetDecibel(channel)) / 20.0));
}

// Reads the mixer, not the mute state: a channel muted on a working mixer reports about
// kMinVolume, not its PreMuteVolume.
float AudioManager::GetVolume(Channel channel) {
    const float range = Properties(channel).VolumeRange;
    // A mix level so low that its gain underflowed reads as silent rather than infinite.
    return range > 0.0f ? GetVolumeRaw(channel) / range : 0.0f;
}

void AudioManager::SetVolume(Channel channel, float volume) {
    // Also catches NaN, which compares false with both bounds.
    const float clamped = std::isnan(volume) ? kMinVolume : std::clamp(volume, kMinVolume, 1.0f);
    // Must come before SetFloat: it may build the table, and the mix level has to be captured
    // before this call changes it.
    ChannelProperties& properties = Properties(channel);
    if (properties.Muted) {
        properties.PreMuteVolume = clamped;
        return;
    }
    if (auto* mixer = MasterMixer()) {
        // Music at 0.5 with its mix level of -6 dB: 0.5 * 0.501 is about 0.251, which is written
        // as -12 dB.
        const double decibel =
            20.0 * std::log10(static_cast<double>(clamped) * properties.VolumeRange);
        mixer->SetFloat(ChannelName(channel), static_cast<float>(decibel));
    }
}

void AudioManager::MuteChannel(Channel channel, bool mute) {
    if (!mute) {
        UnmuteChannel(channel);
        return;
    }
    if (Properties(channel).Muted) {
        return;
    }
    const float before = GetVolume(channel);
    Properties(channel).PreMuteVolume = before;
    SetVolume(channel, 0.0f);
    // Set last. With the flag already up, SetVolume would store the 0 in PreMuteVolume, losing the
    // saved volume, and leave the mixer audible.
    Properties(channel).Muted = true;
}

void AudioManager::UnmuteChannel(Channel channel) {
    ChannelProperties& properties = Properties(channel);
    if (!properties.Muted) {
        return;
    }
    // Cleared first, because SetVolume only reaches the mixer for a channel that is not muted.
    properties.Muted = false;
    SetVolume(channel, properties.PreMuteVolume);
}

bool AudioManager::IsChannelMuted(Channel channel) {
    return Properties(channel).Muted;
}

const std::map<AudioManager::Channel, AudioManager::ChannelProperties>& AudioManager::Channels() {
    if (!_channelsBuilt) {
        // A rebuild starts from fresh properties, so mute flags and remembered volumes are dropped
        // along with the old mix levels.
        _channels.clear();
        for (Channel channel : kChannels) {
            ChannelProperties properties;
            properties.VolumeRange = GetVolumeRaw(channel);
            _channels.emplace(channel, properties);
        }
        _channelsBuilt = true;
    }
    return _channels;
}

AudioManager::ChannelProperties& AudioManager::Properties(Channel channel) {
    Channels();
    // Throws std::out_of_range for a value that is not in kChannels.
    return _channels.at(channel);
}

platform::device::AudioMixerGroup* AudioManager::GetMixerGroup(Channel channel) {
    auto* mixer = MasterMixer();
    if (!mixer) {
        return nullptr;
    }
    for (auto* group : mixer->Groups()) {
        if (group->Name() == ChannelName(channel)) {
            return group;
        }
    }
    return nullptr;
}

platform::device::AudioMixer* AudioManager::MasterMixer() {
    MixerSlot& slot = Slot();
    if (!slot.loaded) {
        slot.mixer = LoadBuiltInMasterMixer();
        slot.loaded = true;
    }
    return slot.mixer.get();
}

std::unique_ptr<AudioMixer> AudioManager::LoadBuiltInMasterMixer() {
    auto mixer = AudioMixer::Parse(kMasterMixerAsset);
    if (!mixer || mixer->Name() != kMasterMixerName) {
        foundation::Log::Error("The built-in audio mixer \"MasterMixer\" could not be loaded");
        return nullptr;
    }
    return mixer;
}

void AudioManager::UseMasterMixer(std::unique_ptr<AudioMixer> mixer) {
    MixerSlot& slot = Slot();
    // Destroys the previous mixer, so pointers obtained earlier from MasterMixer() must not be
    // used afterwards.
    slot.mixer = std::move(mixer);
    slot.loaded = true;
    Instance()._channelsBuilt = false;
}

}  // namespace core::app
