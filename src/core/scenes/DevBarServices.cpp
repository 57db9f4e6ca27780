/*
 * Lists the developer bar's service functions that were left empty; a new member needs its own
 * Check line to be reported.
 */
#include "core/scenes/DevBarServices.h"

#include "platform/engine/UnsetHooks.h"

namespace core::scenes {

std::vector<std::string> DevBarServices::Unset() const {
    return platform::engine::UnsetHooks("DevBarServices")
        .Check("reloadApp", reloadApp)
        .Check("resetConsent", resetConsent)
        .Check("deleteAllSettings", deleteAllSettings)
        .Check("bootObjectExists", bootObjectExists)
        .Names();
}

}  // namespace core::scenes
