#pragma once
// Derby::Place: the track's display of the user's place (namespace
// features::competitions::Derby): the image "slotrace/game_ui/src_rank<place>", shared with the
// slot race, with its tween animation played on each change; hidden until the first place.
//
// Rules: main thread only.

#include <string_view>

#include "platform/engine/Component.h"

namespace features::competitions::Derby {

class Place : public platform::engine::Component {
public:
    static constexpr std::string_view RankImage = "slotrace/game_ui/src_rank";

    int CurrentPlace() const { return _currentPlace; }
    void SetPlace(int place);
    void Reset();

private:
    int _currentPlace = 0;
};

}  // namespace features::competitions::Derby
