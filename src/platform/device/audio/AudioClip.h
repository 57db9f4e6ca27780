#pragma once
// AudioClip: a piece of sound as the engine knows it: a name and a length in seconds. This
// platform plays no sound, so a clip carries no samples; sources use its length to tell when
// a play has ended.
//
//   auto click = std::make_shared<AudioClip>("common/Audio/click", 0.25);
//   source.SetClip(click);
//
// Rules: immutable after construction; share it through std::shared_ptr (sources, one-shot
// records and the content cache may hold the same clip). A negative or non-finite length is
// stored as 0 (a clip that ends at once).

#include <string>

namespace platform::device {

class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds);

    const std::string& Name() const { return _name; }
    double Length() const { return _length; }

private:
    std::string _name;
    double _length;
};

}  // namespace platform::device
