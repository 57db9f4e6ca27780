/*
 * Opens the Plus purchase scene with parameters from the caller. ShowPlusLayer looks into them
 * only to choose the scene address and passes them on unchanged, through the installed showScene
 * or else the running scene manager. The services are shared by the whole process, so SetServices
 * affects only the calls that come after it.
 */
#include "features/shop/pluslayer/PlusLayerEvent.h"

#include <any>
#include <memory>
#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/shop/pluslayer/PlusLayerParams.h"

namespace features::shop::PlusLayer {

namespace {

Event::Services& Installed() {
    // Created on first use, so it is ready even if SetServices runs during static initialization.
    static Event::Services services;
    return services;
}

core::data::SerializedReward Reward(std::string type, std::string amount) {
    core::data::SerializedReward reward;
    reward.Type = std::move(type);
    reward.Amount = std::move(amount);
    return reward;
}

}  // namespace

void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

bool Event::IsEvent(const Config&) const {
    return true;
}

void Event::ShowPlusLayer(const foundation::SceneParameter& parameter, bool showAsOverlay) {
    const auto* stored = parameter.Find(ParamsKey);
    // The pointer form of any_cast gives null for another type and does not throw. The stored type
    // must match exactly: a shared_ptr<const PlusLayerParams> would not be found.
    const auto* params = stored ? std::any_cast<PlusLayerParamsPtr>(stored) : nullptr;
    // A missing, null or mistyped value, or just one item, whichever it is, leads to the single
    // scene.
    const bool both = params && *params && (*params)->PlusShopItem1 && (*params)->PlusShopItem2;
    const std::string address(both ? PlusScenePath : SinglePlusScenePath);
    // An installed showScene takes precedence; with neither it nor a running manager, nothing is
    // shown.
    if (const auto& show = Installed().showScene) {
        show(address, parameter, showAsOverlay);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        if (showAsOverlay) {
            scenes->ShowOverlayScene(address, parameter);
        } else {
            scenes->ShowPopupScene(address, parameter);
        }
    }
}

void Event::ReloadScene(const foundation::SceneParameter& parameter) {
    ReloadAfterBuy.Raise(parameter);
}

void Event::ShowSample() {
    auto params = std::make_shared<PlusLayerParams>();
    params->EventTheme = "slot-race";
    params->PlusShopItem1 = PlusLayerShopItem{
        "plus-normal",
        499,
        {Reward("chips", "1000000"), Reward("xpbooster", "2"), Reward("freespins", "10")},
        1000000,
        1500000};
    params->PlusShopItem2 = PlusLayerShopItem{
        "plus-normal-double",
        999,
        {Reward("chips", "2000000"), Reward("xpbooster", "3"), Reward("freespins", "20"),
         Reward("cosmetic", "1"), Reward("rudevav-joker", "2")},
        2000000,
        3500000};
    // params has exactly the pointer type ShowPlusLayer casts to, and both items are set, so the
    // two-offer scene opens as an overlay.
    ShowPlusLayer(foundation::SceneParameter(std::string(ParamsKey), params), true);
}

}  // namespace features::shop::PlusLayer
