#pragma once
// TappableObjects: what a script can tap on the current screen (namespace app): every active
// object with an enabled press or click handler (a selectable only while interactable) in the
// loaded scenes, in hierarchy order, with its path, the first label text below it and where a
// tap at its centre lands now.
//
//   for (const auto& line : TappableObjects::Lines()) write(line);
//   // "  ContinueButton | Error/Canvas/Window/ContinueButton | \"OK\" | on screen"
//
// Rules: main thread only.

#include <string>
#include <vector>

namespace app {

struct TappableObject {
    std::string name;
    std::string path;
    std::string label;
    // Where a tap at its centre lands now: on it, on another object, or beyond the screen.
    enum class Place { OnScreen, Covered, OffScreen };
    Place place = Place::OffScreen;
};

class TappableObjects {
public:
    static std::vector<TappableObject> List();
    // One header line, then one line per object.
    static std::vector<std::string> Lines();
};

}  // namespace app
