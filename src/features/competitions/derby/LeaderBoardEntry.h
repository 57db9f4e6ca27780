#pragma once
// Derby::LeaderBoardEntry: one horse's row of the derby's leaderboard (namespace
// features::competitions::Derby): the rider's avatar and name ("Unknown" without avatar data
// when the row is made), the horse image "derby/game/game_ui/vxq_leaderboard_<colour>" and the
// place image "derby/game/game_ui/vxq_rank<place>" (hidden for place 0), following the horse's
// place changes while both live.
//
// Rules: main thread only.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableImage;
}
namespace ui {
class Avatar;
}

namespace features::competitions::Derby {

class Racer;

class LeaderBoardEntry : public platform::engine::Component {
public:
    static constexpr std::string_view HorseImage = "derby/game/game_ui/vxq_leaderboard_";

    // --- Set in the template
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<platform::ui::Text> userName;
    platform::engine::Ref<foundation::SkinableImage> place;
    platform::engine::Ref<foundation::SkinableImage> horse;

    Racer* GetRacer() const { return _racer.Get(); }
    int LastPlace() const { return _lastPlace; }
    void SetLastPlace(int value) { _lastPlace = value; }

    void Initialize(Racer& racer);

protected:
    void OnDestroy() override;

private:
    void OnPlaceUpdated();

    platform::engine::Ref<Racer> _racer;
    int _lastPlace = 0;
    platform::engine::Subscription _placeChanged;
};

}  // namespace features::competitions::Derby
