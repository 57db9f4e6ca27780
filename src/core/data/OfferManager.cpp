/*
 * Sends offer triggers to the backend unless a block is in force, and opens web offers as an
 * overlay scene. Both Trigger forms meet in Send, which tests the shared flag _blocked at the
 * moment of the call. A timed block sets the same flag and leaves a named delayed action on the
 * root component that lifts it later; _timerHost remembers which component holds that action so
 * that it can be cancelled.
 */
#include "core/data/OfferManager.h"

#include <charconv>

#include "core/network/requests/games/OffersTriggerRequest.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Component.h"

namespace core::data {
namespace {

using foundation::Log;

std::string Text(const std::optional<std::string>& value) {
    return value.value_or("");
}

// Seconds as the shortest text that reads back the same: "20", "2.5".
std::string Seconds(float seconds) {
    char text[32];
    // to_chars writes no terminating zero, so the text is cut at result.ptr. The shortest form of
    // a float fits well within 32 characters.
    auto result = std::to_chars(text, text + sizeof text, seconds);
    return std::string(text, result.ptr);
}

}  // namespace

platform::engine::Ref<OfferManager> OfferManager::_running;

OfferManager::OfferManager(Services services) : _services(std::move(services)) {
    // Each new manager takes this static over. When the newest one is destroyed, Running() gives
    // null even if an older manager still lives.
    _running = platform::engine::Ref<OfferManager>(this);
}

OfferManager::~OfferManager() {
    // The delayed action sits on the root component, not in this object, so it has to be removed
    // here or it would stay there after the manager is gone.
    CancelTimer();
}

void OfferManager::Trigger(const std::optional<std::string>& slug, bool forceOffer,
                           const std::optional<std::string>& triggerZone,
                           const std::optional<std::string>& triggerAction,
                           const std::optional<std::string>& source) {
    Send(slug, !forceOffer, triggerZone, triggerAction, source);
}

void OfferManager::Trigger(bool forceOffer, const std::optional<std::string>& triggerZone,
                           const std::optional<std::string>& triggerAction,
                           const std::optional<std::string>& source) {
    Send(std::nullopt, forceOffer, triggerZone, triggerAction, source);
}

void OfferManager::Send(const std::optional<std::string>& slug, bool globalDelay,
                        const std::optional<std::string>& triggerZone,
                        const std::optional<std::string>& triggerAction,
                        const std::optional<std::string>& source) {
    // A trigger that arrives during a block is dropped, not queued; unblocking does not send it
    // afterwards.
    if (_blocked) {
        Log::Print("Offers are blocked!", foundation::LogChannel::Offer);
        return;
    }
    Log::Print("Trigger offer with Slug: " + Text(slug) + " GlobalDelay: " +
                   (globalDelay ? "True" : "False") + " Zone:" + Text(triggerZone) +
                   " Action:" + Text(triggerAction) + " Source:" + Text(source),
               foundation::LogChannel::Offer);
    // Catches what is thrown while the request is built or started, so a failed trigger ends as an
    // error line and does not reach the scene that called.
    try {
        std::make_shared<network::OffersTriggerRequest>(slug, globalDelay, triggerZone,
                                                        triggerAction, source)
            ->Request();
    } catch (const std::exception& e) {
        Log::Error(std::string("The offer trigger could not be sent: ") + e.what(),
                   foundation::LogChannel::Offer);
    }
}

void OfferManager::BlockOffers() {
    Log::Print("BlockOffers", foundation::LogChannel::Offer);
    _blocked = true;
}

void OfferManager::BlockOffersWithTimer(float blockTimer) {
    Log::Print("BlockOffersWithTimer - " + Seconds(blockTimer) + " seconds",
               foundation::LogChannel::Offer);
    // The flag is set before the root is looked up, so the block holds even when no timer can be
    // started.
    _blocked = true;
    // The old timer goes first because root() may now name another component, where the same id
    // would not replace it. A 20 second block renewed after 15 seconds thus ends at 35, not at 20.
    CancelTimer();
    platform::engine::Component* host = _services.root ? _services.root() : nullptr;
    if (!host) {
        Log::Warning("No root object for the offer block timer; blocked until unblocked",
                     foundation::LogChannel::Offer);
        return;
    }
    // The action can outlast the manager on its host, so it captures a weak Ref and does nothing
    // when the manager is gone.
    platform::engine::Ref<OfferManager> self(*this);
    const auto handle = foundation::ExtensionMethods::DelayActionWithId(
        *host, BlockerId,
        [self] {
            if (auto* manager = self.Get()) {
                manager->UnblockOffers();
            }
        },
        blockTimer);
    // The host is remembered only when an action was really scheduled; otherwise CancelTimer has
    // nothing to clear.
    if (handle) {
        _timerHost = host;
    }
}

void OfferManager::UnblockOffers() {
    Log::Print("UnblockOffers", foundation::LogChannel::Offer);
    _blocked = false;
    CancelTimer();
}

void OfferManager::CancelTimer() {
    // The host is held weakly, since the root component may be destroyed before the manager.
    // Resetting it below makes a repeated cancel harmless.
    if (auto* host = _timerHost.Get()) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(*host, BlockerId);
    }
    _timerHost = nullptr;
}

void OfferManager::TriggerWebOffer(const std::string& url) {
    // Calling an empty std::function would throw std::bad_function_call, so a missing hook is
    // tested first.
    if (!_services.showOverlayScene) {
        Log::Warning("No scene manager to open the web offer", foundation::LogChannel::Offer);
        return;
    }
    _services.showOverlayScene(std::string(WebLayerAddress), foundation::SceneParameter("url", url),
                               true);
}

}  // namespace core::data
