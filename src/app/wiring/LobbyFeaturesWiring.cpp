// The lobby's features: the golden slots' socket and store purchase.

#include <utility>

#include "app/App.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/PendingHooks.h"
#include "app/wiring/Wiring.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "foundation/LogChannels.h"

namespace app::wiring {

void InstallLobbyFeatures() {
    using features::lobby::GoldenSlot::Feature;
    Feature::Services golden;
    golden.socket = [] {
        auto* app = Running();
        return app ? app->Socket() : nullptr;
    };
    // The store purchase of a golden slot waits for the payment manager's purchase flow.
    InstallPending(golden.productIdentifier, "GoldenSlotServices.productIdentifier",
                   foundation::LogChannel::GoldenSlot);
    InstallPending(golden.purchase, "GoldenSlotServices.purchase",
                   foundation::LogChannel::GoldenSlot);
    InstallPending(golden.subscribePurchaseSuccess, "GoldenSlotServices.subscribePurchaseSuccess",
                   foundation::LogChannel::GoldenSlot);
    InstallPending(golden.loadProduct, "GoldenSlotServices.loadProduct",
                   foundation::LogChannel::GoldenSlot);
    Feature::SetServices(std::move(golden));
}

}  // namespace app::wiring
