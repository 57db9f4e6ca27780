#pragma once
// Jukebox: the sounds of one scene, a component over the audio sources placed below it
// (music loops, jingles, effects), played by track name or by index (namespace ui). Short
// effects that belong to no scene go through the static PlayOneShot.
//
//   auto& jukebox = root.AddComponent<Jukebox>();       // sources are children of root
//   jukebox.PlayTrack("music_lobby");                   // at its recorded volume, from 0
//   jukebox.FadeOut("music_lobby", 0.5);                // stops at 0, volume put back
//   Jukebox::PlayOneShot("sounds/sfx/click_button", AudioManager::Channel::SFX, 0.5)
//       .Forget(LogChannel::AssetManager);
//
// Tracks. On first use the jukebox gathers every audio source on its object and its active
// descendants, in hierarchy order, and records each one's volume. Each source is a track
// under its object's name and also under the address of its SkinableAudioInjector, when it
// has one that is not already a key. Sources added later are never seen; two sources with
// one object name are a content error (first use throws std::invalid_argument).
//
// Failures. A name that is not a key throws std::out_of_range naming it (GetTrack answers
// nullptr instead); an index outside the sources throws std::out_of_range; a source destroyed
// since first use throws std::logic_error. PlayAsOneShot of a source without
// SkinableAudioInjector throws std::logic_error.
//
// Fades. One volume fade per source: a new fade, or any play form, kills the running one. A
// fade-out stops the source at 0 and puts its recorded volume back, so that the next play or
// fade-in starts from the right level.
//
// One-shots. PlayOneShot loads the clip through the skin (AssetManager::LoadSkinnedAssetAsync),
// plays it on a new object "One shot audio" at the root of the active scene (volume clamped
// to 0..1, pitch to 0..3) and, after length x max(time scale, 0.01) seconds of real time
// (whole milliseconds), destroys it and releases the clip. A clip that does not load plays
// nothing (the asset layer logs). The task completes when the one-shot is over; callers
// usually Forget it.
//
// Rules: main thread only.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/AudioManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/tween/Tween.h"

namespace platform::device {
class AudioSource;
class AudioMixerGroup;
}  // namespace platform::device

namespace ui {

class Jukebox : public platform::engine::Component {
public:
    using AudioSource = platform::device::AudioSource;
    using AudioMixerGroup = platform::device::AudioMixerGroup;
    using Channel = core::app::AudioManager::Channel;
    using TrackMap = std::map<std::string, platform::engine::Ref<AudioSource>, std::less<>>;

    static constexpr std::string_view OneShotObjectName = "One shot audio";
    static constexpr double DefaultFadeDuration = 1.0;
    static constexpr double MaxOneShotPitch = 3.0;
    // The shortest one-shot wait, as a share of the clip's length (time scale 0).
    static constexpr double MinOneShotTimeScale = 0.01;

    Jukebox() = default;
    ~Jukebox() override;

    // --- Tracks
    const TrackMap& Tracks();
    std::vector<std::string> TrackNames();
    // nullptr for a name that is not a key (or a source that is gone).
    AudioSource* GetTrack(std::string_view name);
    AudioSource& GetAudioSource(std::string_view name);
    AudioSource& GetAudioSource(std::size_t index);
    bool IsPlaying(std::string_view name);
    bool IsPlaying(std::size_t index);

    // --- Playing
    // At the recorded volume, from the start.
    void PlayTrack(std::string_view name);
    void PlayTrack(std::size_t index);
    void PlayTrackWithVolume(std::string_view name, double volume);
    void PlayTrackWithVolume(std::size_t index, double volume);
    void PlayWithOriginalVolume(AudioSource& source);
    void PlayWithVolume(AudioSource& source, double volume);
    // The track's clip once more, overlapping with itself, through PlayOneShot with the
    // source's injector address, mixer group, current volume and pitch.
    void PlayAsOneShot(std::string_view name);
    // One source chosen uniformly at random, at its current volume. Nothing without sources.
    void PlayRandomTrack();
    void PauseTrack(std::string_view name);
    void PauseTrack(std::size_t index);
    void UnPauseTrack(std::string_view name);
    void UnPauseTrack(std::size_t index);
    void StopTrack(std::string_view name);
    void StopTrack(std::size_t index);
    void MuteTrack(std::string_view name);
    void UnMuteTrack(std::string_view name);

    bool Mute() const { return _mute; }
    // Mutes or unmutes every source.
    void SetMute(bool mute);

    // --- Fades
    // Volume 0, playing, then up to the recorded volume over duration.
    void FadeIn(std::string_view name, double duration = DefaultFadeDuration);
    void FadeOut(std::string_view name, double duration = DefaultFadeDuration);
    void FadeOut(std::size_t index, double duration = DefaultFadeDuration);
    void FadeOut(AudioSource& source, double duration = DefaultFadeDuration);
    void FadeAllOut(double duration = DefaultFadeDuration);

    // --- One-shots (see the header comment)
    static platform::engine::Task<void> PlayOneShot(std::string address, Channel channel,
                                                    double volume = 1.0, double pitch = 1.0);
    static platform::engine::Task<void> PlayOneShot(std::string address, AudioMixerGroup* group,
                                                    double volume = 1.0, double pitch = 1.0);

protected:
    void OnDestroy() override;

private:
    void EnsureBuilt();
    AudioSource& Live(const platform::engine::Ref<AudioSource>& source, std::string_view what);
    double RecordedVolume(const AudioSource& source) const;
    void KillFade(const AudioSource& source);

    bool _built = false;
    std::vector<platform::engine::Ref<AudioSource>> _audioSources;
    std::map<const AudioSource*, double> _audioSourcesToOriginalVolumes;
    TrackMap _tracks;
    std::map<const AudioSource*, platform::tween::TweenHandle> _audioSourcesToTweens;
    bool _mute = false;
};

}  // namespace ui
