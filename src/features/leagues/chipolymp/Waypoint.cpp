/*
 * Keeps a step's state in three flags and matches the marker's alpha to it. Each state setter goes
 * through Flag, which writes all three, so at most one is set; before the first setter none is.
 * Init has to come first, because the marker is looked up there.
 */
#include "features/leagues/chipolymp/Waypoint.h"

#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace features::leagues::ChipOlymp::Scenes {

void Waypoint::Init() {
    _marker = GetObject().GetComponent<platform::ui::Image>();
    SetMarkerAlpha(0);
}

void Waypoint::Flag(bool current, bool next, bool previous) {
    _isCurrent = current;
    _isNext = next;
    _isPrevious = previous;
}

void Waypoint::SetPrevious() {
    SetMarkerAlpha(1);
    Flag(false, false, true);
}

void Waypoint::SetNext() {
    SetMarkerAlpha(0);
    Flag(false, true, false);
}

void Waypoint::SetCurrent() {
    SetMarkerAlpha(1);
    Flag(true, false, false);
}

void Waypoint::SetMarkerAlpha(double alpha) {
    if (auto* marker = _marker.Get()) {
        // Changes only the alpha and writes the rest of the color back as it was.
        auto color = marker->GetColor();
        color.a = alpha;
        marker->SetColor(color);
    }
}

double Waypoint::MarkerAlpha() const {
    const auto* marker = _marker.Get();
    return marker ? marker->GetColor().a : 0.0;
}

}  // namespace features::leagues::ChipOlymp::Scenes
