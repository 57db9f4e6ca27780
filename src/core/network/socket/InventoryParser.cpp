/*
 * Reads an inventory push at once but applies it through a delayed action on the root object. Each
 * failure on the way ends in the one catch, so the router sees the message as handled.
 */
#include "core/network/socket/InventoryParser.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/base/InventoryResponseData.h"
#include "core/network/requests/user/IUserDataSink.h"
#include "core/network/socket/internal/PushReads.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"

namespace core::network {

void InventoryParser::ParseMessage(const foundation::json::Value& message) {
    try {
        const auto inventory =
            foundation::json::Read<InventoryResponseData>(message["payload"], "user-inventory");
        IUserDataSink* userData = &internal::Require(_services.userData, "user data");
        auto* root = _services.root.Get();
        if (root == nullptr) {
            throw std::logic_error("no root object for the delayed inventory update");
        }
        // The inventory is captured by value because the message is not kept after this call. The
        // sink is captured as a plain pointer and must still exist when the delay ends.
        auto scheduled = foundation::ExtensionMethods::DelayAction(
            *root, [userData, inventory] { userData->SetInventory(inventory); },
            kInventoryUpdateDelay);
        if (!scheduled) {
            throw std::logic_error("the root object is inactive");
        }
    } catch (const std::exception& e) {
        foundation::Log::Error(std::string("Error while setting inventory: ") + e.what());
    }
}

}  // namespace core::network
