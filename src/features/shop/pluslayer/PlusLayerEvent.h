#pragma once
// PlusLayer::Event ("plus-layer"): the purchase screen of an event's paid Plus upgrade, one or
// two shop items bought with real money (namespace features::shop::PlusLayer). The caller
// supplies everything under the scene parameter "params" (a PlusLayerParamsPtr); the layer sends
// no backend request.
//
//   PlusLayer::Event::Instance()->ShowPlusLayer(parameter, true);   // overlay, with history
//   PlusLayer::Event::Instance()->ReloadScene(fresh);               // after a purchase
//
// The event counts every heartbeat event configuration as its own, so it is active whenever
// that list is not empty. It offers no teasers.
//
// Rules: main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "core/feature/BaseEvent.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace features::shop::PlusLayer {

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view PlusScenePath = "plus-layer/scenes/plusscene";
    static constexpr std::string_view SinglePlusScenePath = "plus-layer/scenes/singleplusscene";
    static constexpr std::string_view ParamsKey = "params";

    struct Services {
        // ScenesManager::ShowOverlayScene with history, or ShowPopupScene. Empty: the running
        // scene manager's.
        std::function<void(const std::string& address, const foundation::SceneParameter&,
                           bool asOverlay)>
            showScene;
    };
    static void SetServices(Services services);

    platform::engine::Event<const foundation::SceneParameter&> ReloadAfterBuy;

    // Picks the two-offer scene when both items are there, else the single one.
    void ShowPlusLayer(const foundation::SceneParameter& parameter, bool showAsOverlay);
    void ReloadScene(const foundation::SceneParameter& parameter);
    // The development bar's sample: two items at 499 and 999, nothing bought.
    void ShowSample();

    bool IsEvent(const Config& config) const override;

protected:
    platform::engine::Task<void> InitializeAsync() override { co_return; }
};

}  // namespace features::shop::PlusLayer
