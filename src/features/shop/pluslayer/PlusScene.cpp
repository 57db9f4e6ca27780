/*
 * Fills one or two purchase boxes from the opening parameters, loads the theme's logo and links
 * the details button and the event's reload signal to the scene. Initialize does all the wiring
 * and keeps three subscriptions; Reload and closing both go through Unsubscribe, so a redraw
 * starts from a clean set.
 */
#include "features/shop/pluslayer/PlusScene.h"

#include <any>
#include <string>

#include "features/shop/pluslayer/PlusLayerEvent.h"
#include "features/shop/pluslayer/PlusLayerParams.h"
#include "features/shop/pluslayer/PurchaseBox.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "platform/device/locale/CultureInfo.h"
#include "ui/RemoteImage.h"
#include "ui/SwapButton.h"

namespace features::shop::PlusLayer {

namespace {

// The first two letters of the culture name, so "de-DE" gives "de"; without a culture it is "en".
std::string Language() {
    const auto culture = foundation::AssetManager::Locale();
    const std::string name = culture ? culture->Name() : std::string("en");
    return name.substr(0, 2);
}

}  // namespace

void PlusScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _sceneParameter = parameter;
    const auto* stored = parameter.Find(Event::ParamsKey);
    const auto* held = stored ? std::any_cast<PlusLayerParamsPtr>(stored) : nullptr;
    const PlusLayerParams* params = held ? held->get() : nullptr;
    // The handlers hold this reference and resolve it at call time, so a signal arriving after the
    // scene is gone does nothing.
    const platform::engine::Ref<PlusScene> self(*this);
    if (auto* button = showDetailsButton.Get()) {
        _activated = button->Activated.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                for (auto* box : {scene->box1.Get(), scene->box2.Get()}) {
                    if (box) {
                        box->ShowDetails();
                    }
                }
            }
        });
        _deactivated = button->Deactivated.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                for (auto* box : {scene->box1.Get(), scene->box2.Get()}) {
                    if (box) {
                        box->HideDetails();
                    }
                }
            }
        });
    }
    // The two flags are crossed between the boxes. With the single offer bought and the double one
    // not, box1 gets bought=true, disabled=false and box2 gets bought=false, disabled=true, so
    // box2 dims and loses its button. A lone offer passes its own flag twice, which hides the
    // button without dimming.
    if (params && params->PlusShopItem1) {
        if (params->PlusShopItem2) {
            if (auto* box = box1.Get()) {
                box->Initialize(*params->PlusShopItem1, params->IsSingleBought,
                                params->IsDoubleBought, params->EventTheme);
            }
            if (auto* box = box2.Get()) {
                box->Initialize(*params->PlusShopItem2, params->IsDoubleBought,
                                params->IsSingleBought, params->EventTheme);
            }
        } else if (auto* box = box1.Get()) {
            box->Initialize(*params->PlusShopItem1, params->IsSingleBought, params->IsSingleBought,
                            params->EventTheme);
        }
    }
    if (auto* image = logo.Get(); image && params) {
        image->LoadUrl("plus-layers/" + params->EventTheme + "/logo_" + Language() + ".png")
            .Forget(foundation::LogChannel::Payment);
    }
    if (auto* event = Event::Instance()) {
        _reload =
            event->ReloadAfterBuy.SubscribeScoped([self](const foundation::SceneParameter& fresh) {
                if (auto* scene = self.Get()) {
                    scene->Reload(fresh);
                }
            });
    }
}

void PlusScene::Unsubscribe() {
    _reload.Reset();
    _activated.Reset();
    _deactivated.Reset();
}

// Unsubscribing first keeps the old handlers from lasting beside the new ones, even where
// Initialize finds no button or event to subscribe to.
void PlusScene::Reload(const foundation::SceneParameter& parameter) {
    Unsubscribe();
    Initialize(parameter);
}

void PlusScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    Unsubscribe();
}

}  // namespace features::shop::PlusLayer
