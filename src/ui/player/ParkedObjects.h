#pragma once
// ParkedObjects: a list that takes its children out of view by parking them under an inactive
// holder (the horizontal lobby's tiles) lets a scripted player bring one back by name, as a
// player's drag would.
//
//   class OriginalGameList : public Component, public ui::player::ParkedObjects { ... };
//   if (list.RevealParked("lucky-sevens")) ...   // back in the list and scrolled into view
//
// Rules: main thread only.

#include <string>

namespace ui::player {

class ParkedObjects {
public:
    virtual ~ParkedObjects() = default;
    // Puts the parked object of that name back and scrolls the list to it; false when the list
    // parks none of that name.
    virtual bool RevealParked(const std::string& name) = 0;
};

}  // namespace ui::player
