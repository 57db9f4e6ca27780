#pragma once
// BoosterSale: the countdown of the shop-wide booster sale, recomputed every second against
// the server time (so a change of the server-time offset shows at the next tick). Nothing
// stops it at zero; what a passed end shows is the time-span text of a negative span.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "features/progression/boosterinventory/BoosterData.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Component.h"

namespace foundation {
class SkinableText;
}

namespace features::progression::BoosterInventoryV2 {

class BoosterSale : public platform::engine::Component {
public:
    // --- Set in the content
    foundation::SkinableText* timeLeft = nullptr;

    void Initialize(const SaleData* sale);
    void SetVisibility(bool visible);
    const std::string& Shown() const { return _shown; }

protected:
    void OnDestroy() override;

private:
    void Tick();

    std::optional<foundation::DateTime> _expireDate;
    std::string _shown;
};

}  // namespace features::progression::BoosterInventoryV2
