#pragma once
// Waypoint: one step's place on the ladder's path (namespace
// features::leagues::ChipOlymp::Scenes): its marker (the image on its own object) is opaque
// for a passed or the current step and transparent for one still ahead.
//
// Rules: main thread only. Init finds the marker; without one the alpha calls do nothing.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Image;
}

namespace features::leagues::ChipOlymp::Scenes {

class Waypoint : public platform::engine::Component {
public:
    void Init();
    void SetPrevious();
    void SetNext();
    void SetCurrent();
    void SetMarkerAlpha(double alpha);

    bool IsCurrent() const { return _isCurrent; }
    bool IsNext() const { return _isNext; }
    bool IsPrevious() const { return _isPrevious; }
    // The marker's alpha; 0 without a marker.
    double MarkerAlpha() const;

private:
    void Flag(bool current, bool next, bool previous);

    platform::engine::Ref<platform::ui::Image> _marker;
    bool _isCurrent = false;
    bool _isNext = false;
    bool _isPrevious = false;
};

}  // namespace features::leagues::ChipOlymp::Scenes
