#pragma once
// Derby::FinishView: the user's place once a horse rests at the finish (namespace
// features::competitions::Derby): the icon "derby/game/game_ui/vxq_rank<place>", hidden for
// place 0 (no user competitor).
//
// Rules: main thread only.

#include <string_view>

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace foundation {
class SkinableImage;
}

namespace features::competitions::Derby {

class FinishView : public ui::SwitchViewController {
public:
    static constexpr std::string_view RankImage = "derby/game/game_ui/vxq_rank";

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> placeIcon;

    using SwitchViewController::Activate;
    void Activate(int place);
};

}  // namespace features::competitions::Derby
