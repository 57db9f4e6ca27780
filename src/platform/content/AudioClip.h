#pragma once
// AudioClip: a sound's name and length. The length comes from a WAV file's header, or from a
// small JSON description for formats this platform does not read:
//
//   {"length": 1.25, "channels": 2, "frequency": 44100}
//
//   const AudioClip* click = handle.ResultAs<AudioClip>();
//   click->LengthSeconds();
//
// No samples are kept: this platform plays no sound.
// Rules: immutable; see Asset.

#include <string>

#include "platform/content/Asset.h"

namespace platform::content {

class AudioClip final : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::AudioClip;

    AudioClip(std::string name, double lengthSeconds, int channels, int frequency)
        : Asset(std::move(name)),
          _length(lengthSeconds),
          _channels(channels),
          _frequency(frequency) {}

    ResourceType Type() const override { return kType; }
    double LengthSeconds() const { return _length; }
    int Channels() const { return _channels; }
    // Samples per second.
    int Frequency() const { return _frequency; }

private:
    double _length;
    int _channels;
    int _frequency;
};

}  // namespace platform::content
