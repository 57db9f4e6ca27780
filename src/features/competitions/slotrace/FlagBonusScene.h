#pragma once
// SlotRace::FlagBonusScene: the overlay "slotrace/Flag Bonus" with the whole flag ladder
// (namespace features::competitions::SlotRace). It asks the event for the ladder and keeps its
// loader until the answer; then one entry per level, highest level first, and the player's
// flags. Without a level done, the hint stays with its pointer at PointerFew (up to two
// entries) or PointerMany.
//
// Rules: main thread only. An answer after the scene closed does nothing; a failed or dropped
// request leaves the loader.

#include "core/scenes/SceneController.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}

namespace features::competitions::SlotRace {

class FlagBonusScene : public core::scenes::SceneController {
public:
    static constexpr platform::engine::Vector2 PointerFew{-57, 25.75};
    static constexpr platform::engine::Vector2 PointerMany{-57, -37.4};

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> list;
    platform::engine::Ref<platform::ui::Text> amountLabel;
    platform::engine::Ref<platform::engine::Object> loader;
    platform::engine::Ref<platform::engine::Object> content;
    platform::engine::Ref<platform::engine::Object> noPointsInfo;
    platform::engine::TemplateBuilder entryPrefab;
    // An object with a rect.
    platform::engine::Ref<platform::engine::Object> pointer;

    void OnDataLoaded(const Event::Ladder& ladder);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::competitions::SlotRace
