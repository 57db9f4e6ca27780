#pragma once
// OfferManager: tells the backend where the player is and what just happened, so that it can
// decide on a paid offer ("offers/trigger"); the offer itself arrives over the main socket.
// Scenes that must not be interrupted (shop, calendars, fortune wheel, profile) block the
// triggers while they are shown. It also opens web offers in the web layer.
//
//   offers.Trigger(true, "lobby", "open", std::nullopt);        // "globalDelay": true
//   offers.Trigger("spring-sale", true, "teaser", "click", {});  // "globalDelay": false
//   offers.BlockOffersWithTimer(20);                             // the last call counts
//   offers.UnblockOffers();                                      // any block ends at once
//
// "globalDelay". The form with a slug sends the negation of forceOffer; the form without a
// slug sends forceOffer itself. The backend relies on both, so the zone triggers of the lobby,
// the profile and the magic wheel (all forceOffer true) go out with "globalDelay" true.
//
// The timed block is the delayed action "offerblocker" on the root object; a new timed block
// replaces the running one. Every log line goes to the channel "offer".
//
// Running() is the manager made last, while it lives (App::Offer answers the same), for the
// scenes that block offers while they are open.
//
// Rules: main thread only. A trigger is sent and forgotten: its answer and its failure are
// the request framework's alone.

#include <functional>
#include <optional>
#include <string>

#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Component;
}

namespace core::data {

class OfferManager : public platform::engine::Trackable {
public:
    static constexpr std::string_view BlockerId = "offerblocker";
    static constexpr std::string_view WebLayerAddress = "weblayer/WebLayerScene";

    struct Services {
        // The root object's component that hosts "offerblocker". Empty or null: a timed block
        // lasts until UnblockOffers (warning line).
        std::function<platform::engine::Component*()> root;
        // ScenesManager::ShowOverlayScene(address, parameters, saveHistory). Empty: nothing
        // opens (warning line).
        std::function<void(const std::string& address, foundation::SceneParameter parameters,
                           bool saveHistory)>
            showOverlayScene;
    };

    explicit OfferManager(Services services = {});
    ~OfferManager() override;
    OfferManager(const OfferManager&) = delete;
    OfferManager& operator=(const OfferManager&) = delete;

    // Sends "globalDelay" = !forceOffer.
    void Trigger(const std::optional<std::string>& slug, bool forceOffer,
                 const std::optional<std::string>& triggerZone,
                 const std::optional<std::string>& triggerAction,
                 const std::optional<std::string>& source);
    // Without a slug: sends "globalDelay" = forceOffer.
    void Trigger(bool forceOffer, const std::optional<std::string>& triggerZone,
                 const std::optional<std::string>& triggerAction,
                 const std::optional<std::string>& source);

    void BlockOffers();
    void BlockOffersWithTimer(float blockTimer = 20.0f);
    void UnblockOffers();
    bool IsBlocked() const { return _blocked; }

    static OfferManager* Running() { return _running.Get(); }

    void TriggerWebOffer(const std::string& url);

private:
    void Send(const std::optional<std::string>& slug, bool globalDelay,
              const std::optional<std::string>& triggerZone,
              const std::optional<std::string>& triggerAction,
              const std::optional<std::string>& source);
    void CancelTimer();

    Services _services;
    bool _blocked = false;
    platform::engine::Ref<platform::engine::Component> _timerHost;
    static platform::engine::Ref<OfferManager> _running;
};

}  // namespace core::data
