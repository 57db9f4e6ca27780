/*
 * Reports which functions of a ScenesServices are empty, by handing each member with its name to
 * UnsetHooks and returning the names it collected. A new member must be added to this chain by
 * hand, or its absence goes unreported.
 */
#include "core/scenes/ScenesServices.h"

#include "platform/engine/UnsetHooks.h"

namespace core::scenes {

std::vector<std::string> ScenesServices::Unset() const {
    return platform::engine::UnsetHooks("ScenesServices")
        .Check("baseCamera", baseCamera)
        .Check("isStarted", isStarted)
        .Check("startUpMode", startUpMode)
        .Check("subscribeAppStartupFinished", subscribeAppStartupFinished)
        .Check("serverTime", serverTime)
        .Check("reportHandledException", reportHandledException)
        .Check("walletJoker", walletJoker)
        .Check("openFeatureMainScene", openFeatureMainScene)
        .Check("isHighroller", isHighroller)
        .Check("reloadClusters", reloadClusters)
        .Check("triggerOffer", triggerOffer)
        .Names();
}

}  // namespace core::scenes
