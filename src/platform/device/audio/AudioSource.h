#pragma once
// AudioSource: a component that plays an AudioClip through a mixer group. No sound comes out on
// this platform; the source keeps the play state and a playback position on engine time, and
// that state is what the rest of the program (and the tests) observe.
//
//   auto& source = object.AddComponent<AudioSource>();
//   source.SetClip(clip);                       // 2.0 s long
//   source.SetOutputAudioMixerGroup(mixer.FindMatchingGroups("SFX").front());
//   source.Play();
//   loop.RunFor(2.1);
//   source.IsPlaying();                         // false: the clip has ended
//   source.PlayOneShot(click, 0.5);             // recorded in OneShots()
//
// Playback position. Play starts at 0; the position advances with engine time (Time::Now, so
// the time scale applies) multiplied by the magnitude of the pitch, and stands still while the
// source is paused or the AudioListener is paused. A looping source plays for ever (Time()
// wraps at the clip's length); a non-looping one stops counting as playing once the position
// reaches the clip's length. Stop returns the position to 0.
//
// Values. Volume is clamped to 0..1 and pitch to -3..3 (values that are not numbers are
// refused and leave the old value). Mute keeps the volume but makes EffectiveVolume 0.
// PlayOneShot overlaps with the main clip and with itself; it does not change IsPlaying.
// Disabling the component or deactivating its object stops the source; with playOnAwake set
// it starts again each time it is enabled.
//
// Rules: main thread only. The mixer group must outlive the source (mixers are assets that
// live for the process). Play without a clip logs a warning and does nothing.

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::device {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public engine::Component {
public:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double volumeScale = 1.0;
        double time = 0.0;  // engine time of the call
        AudioMixerGroup* group = nullptr;
    };

    AudioSource();
    ~AudioSource() override;

    // --- Set-up
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    double Volume() const { return _volume; }
    void SetVolume(double volume);
    double Pitch() const { return _pitch; }
    void SetPitch(double pitch);
    AudioMixerGroup* OutputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _group = group; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // --- Playing
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, double volumeScale = 1.0);

    // --- State
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }
    // Position inside the clip in seconds (wrapped when looping, at most the length otherwise).
    double Time() const;
    // Volume after mute and the listener's master volume.
    double EffectiveVolume() const;
    const std::vector<OneShot>& OneShots() const { return _oneShots; }
    void ClearOneShots() { _oneShots.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioListener;
    enum class State { Stopped, Playing, Paused };

    // Seconds played since Play, not wrapped.
    double RawPosition() const;
    // Folds the running position into _position so that rate changes start from here.
    void Fold();
    void OnListenerPauseChanging() { Fold(); }

    std::shared_ptr<const AudioClip> _clip;
    double _volume = 1.0;
    double _pitch = 1.0;
    AudioMixerGroup* _group = nullptr;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    State _state = State::Stopped;
    double _position = 0.0;
    double _stamp = 0.0;
    std::vector<OneShot> _oneShots;
};

}  // namespace platform::device
