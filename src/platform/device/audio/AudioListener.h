#pragma once
// AudioListener: the ear of the app, with the process-wide master volume and pause switch that
// every audio source goes through.
//
//   AudioListener::SetVolume(0);      // the global mute of the audio settings
//   AudioListener::SetPause(true);    // freezes every source where it is
//
// Volume is clamped to 0..1 (not a number counts as 0). While paused, sources keep their
// play state but their playback position stands still, so a clip that was playing ends that
// much later; PlayOneShot still records. Both values are process-wide, like the device's
// audio output; Reset() puts them back to 1 and not paused (for tests).
//
// Rules: main thread only.

namespace platform::device {

class AudioSource;

class AudioListener {
public:
    static double Volume();
    static void SetVolume(double volume);

    static bool Paused();
    static void SetPause(bool paused);

    static void Reset();

private:
    friend class AudioSource;
    // Sources register themselves so that a pause change reaches them.
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
};

}  // namespace platform::device
