#pragma once
// PrizeToolScene: the claim popup "prizetool/prizetoolscene" (namespace
// features::bonuses::PrizeTool). It reads the parameter "openPrize": without it the error
// "openPrize parameter missing, closing!" is logged and the scene closes. A chips prize
// ("chips-" slug) fills and shows `wonChips`; any other prize fills selectMask, addressMask,
// takePrize and takeChips, and the content shows selectMask first (its buttons lead to the
// address form or to the alternative chips).
//
// Rules: main thread only.

#include <optional>

#include "core/scenes/SceneController.h"
#include "features/bonuses/prizetool/PrizeToolData.h"

namespace ui {
class SwitchViewController;
}

namespace features::bonuses::PrizeTool {

class PrizeToolScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::SwitchViewController* selectMask = nullptr;
    ui::SwitchViewController* addressMask = nullptr;
    ui::SwitchViewController* takePrize = nullptr;
    ui::SwitchViewController* takeChips = nullptr;
    ui::SwitchViewController* wonChips = nullptr;

    const std::optional<OpenPrize>& Prize() const { return _prize; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::optional<OpenPrize> _prize;
};

}  // namespace features::bonuses::PrizeTool
