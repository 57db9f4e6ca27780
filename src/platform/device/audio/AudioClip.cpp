/*
 * Settles the length on construction, so sources can compare against it without checking for NaN.
 */
#include "platform/device/audio/AudioClip.h"

#include <cmath>

namespace platform::device {

AudioClip::AudioClip(std::string name, double lengthSeconds)
    : _name(std::move(name)),
      _length(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0) {}

}  // namespace platform::device
