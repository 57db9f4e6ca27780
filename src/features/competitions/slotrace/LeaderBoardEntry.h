#pragma once
// SlotRace::LeaderBoardEntry: one racer's row of the leaderboard (namespace
// features::competitions::SlotRace): name ("Unknown" until the racer's avatar data is there
// when the row is made), lap "camount" of "mamount", reward and place image
// "slotrace/game_ui/src_rank<place>" (hidden while the place is 0). Follows the racer's lap
// and place changes while both live.
//
// Rules: main thread only.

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
class LocalizedText;
}  // namespace ui

namespace features::competitions::SlotRace {

class Racer;

class LeaderBoardEntry : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<platform::ui::Text> userName;
    platform::engine::Ref<ui::LocalizedText> userRound;
    platform::engine::Ref<platform::ui::Text> rewardCount;
    platform::engine::Ref<foundation::SkinableImage> place;
    // The height the entry takes in the list.
    double height = 60;

    Racer* GetRacer() const { return _racer.Get(); }
    int LastPlace() const { return _lastPlace; }
    void SetLastPlace(int value) { _lastPlace = value; }

    void Initialize(Racer& racer);

protected:
    void OnDestroy() override;

private:
    void OnRoundChanged();
    void OnPlaceUpdated();

    platform::engine::Ref<Racer> _racer;
    int _lastPlace = 0;
    platform::engine::Subscription _roundChanged;
    platform::engine::Subscription _placeChanged;
};

}  // namespace features::competitions::SlotRace
