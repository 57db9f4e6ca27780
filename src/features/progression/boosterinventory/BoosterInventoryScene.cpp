/*
 * Runs the inventory overlay from opening to closing. Initialize subscribes to the feature and
 * makes sure an inventory is held, then Open leads through the splash layer or straight to the
 * free-booster check, and that check ends in BuildRows. Once the rows are built, feature events
 * update them in place, while a free-booster booking reloads the whole scene. Callbacks hold a
 * weak Ref to the scene, because an answer or a closing layer can arrive after it is gone.
 */
#include "features/progression/boosterinventory/BoosterInventoryScene.h"

#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterSale.h"
#include "features/progression/boosterinventory/CategoriesController.h"
#include "features/progression/boosterinventory/FreeBoostersLayer.h"
#include "features/progression/boosterinventory/SplashScreenLayer.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LocalStorage.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Ref.h"
#include "ui/Jukebox.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

using platform::engine::Ref;

}  // namespace

void BoosterInventoryScene::Initialize(const foundation::SceneParameter& parameter) {
    foundation::ExtensionMethods::TryGetValueAs(parameter, "startCategory", _startCategory);
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const Ref<BoosterInventoryScene> self(*this);
    // An activation answer does not go into the held inventory, so its categories are passed to
    // the rows directly from the event.
    _statusChanged = feature->OnBoosterStatusChanged.SubscribeScoped([self](const CategoryMap& m) {
        auto* scene = self.Get();
        if (scene && scene->categoriesController) {
            scene->categoriesController->UpdateView(m, ModifiedBy::Select);
            scene->PlaySound("booster_active");
        }
    });
    _updated = feature->Updated.SubscribeScoped([self](Feature&) {
        if (auto* scene = self.Get()) {
            scene->OnFeatureUpdated();
        }
    });
    if (const auto& subscribe = Feature::GetServices().subscribePaymentSuccess) {
        _paymentSuccess = subscribe([] {
            if (auto* live = Feature::Instance()) {
                // The answer comes back through Updated with reason Purchase, which refreshes the
                // rows and plays the buy sound in OnFeatureUpdated.
                live->SendGetUserBoosterRequest({}, ModifiedBy::Purchase);
            }
        });
    }
    // An inventory already held is shown at once, without another request.
    if (feature->BoosterCategories()) {
        Open();
        return;
    }
    feature->SendGetUserBoosterRequest(
        [self] {
            if (auto* scene = self.Get()) {
                scene->Open();
            }
        },
        ModifiedBy::Get);
}

void BoosterInventoryScene::Open() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // A non-zero preference means the splash layer was shown on an earlier opening. The sale is
    // set up at once, while the rows wait for the free-booster answer.
    if (foundation::LocalStorage::GetPlayerPref(FirstKey, 0) != 0) {
        CheckFreeBoosters();
        SetUpSale();
        return;
    }
    const Ref<BoosterInventoryScene> self(*this);
    // Registered before the layer opens, so its closing cannot be missed. The rows are still not
    // built at that point: the free-booster check comes first.
    SplashScreenLayer::AddClosedEventListener([self] {
        if (auto* scene = self.Get()) {
            scene->CheckFreeBoosters();
        }
    });
    feature->OpenSplashscreenLayer();
    foundation::LocalStorage::SetPlayerPref(FirstKey, 1);
}

void BoosterInventoryScene::CheckFreeBoosters() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const Ref<BoosterInventoryScene> self(*this);
    feature->SendFreeBoostersRequest([self](const BoosterList& boosters) {
        auto* scene = self.Get();
        auto* live = Feature::Instance();
        if (!scene || !live) {
            return;
        }
        // With nothing to offer the rows are built right away; otherwise they wait until the
        // free-booster layer closes.
        if (boosters.empty()) {
            scene->BuildRows();
            return;
        }
        FreeBoostersLayer::AddClosedEventListener([self] {
            if (auto* open = self.Get()) {
                open->BuildRows();
            }
        });
        live->OpenFreeBoostersLayer(boosters);
    });
}

void BoosterInventoryScene::SetUpSale() {
    const auto* feature = Feature::Instance();
    const bool sale = Feature::HasSaleBooster();
    if (header) {
        header->SetAddress(std::string(sale ? SaleHeaderAddress : HeaderAddress));
    }
    if (!boosterSale) {
        return;
    }
    if (sale) {
        // Dereferencing the feature and its inventory without a check relies on HasSaleBooster,
        // which is true only when a live feature holds a sale.
        boosterSale->Initialize(feature->BoosterCategories()->Sale.get());
    } else {
        boosterSale->SetVisibility(false);
    }
}

void BoosterInventoryScene::BuildRows() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->BoosterCategories() || !categoriesController) {
        return;
    }
    categoriesController->Initialize(*feature->BoosterCategories(), _startCategory, jukebox);
}

// Updated comes once per frame, so after several changes in one frame only the last reason is seen
// here.
void BoosterInventoryScene::OnFeatureUpdated() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    const ModifiedBy reason = feature->LastModifiedBy();
    // A booking replaces the whole inventory, so the overlay is reloaded instead of its rows being
    // updated.
    if (reason == ModifiedBy::BookFreeBoosters) {
        if (auto* scenes = Manager()) {
            scenes->ReloadCurrentOverlayScene();
        }
        return;
    }
    const auto& inventory = feature->BoosterCategories();
    // Updates that arrive before the rows exist can be skipped, because BuildRows later reads the
    // inventory held by then.
    if (!categoriesController || !categoriesController->IsBuilt() || !inventory ||
        !inventory->DataByType) {
        return;
    }
    categoriesController->UpdateView(*inventory->DataByType, reason);
    if (reason == ModifiedBy::Purchase || reason == ModifiedBy::Unlock) {
        PlaySound("booster_buy");
    }
}

// The name is completed to a track path: "booster_buy" becomes
// "boosterinventoryv2/Audio/booster_buy". A track the jukebox does not have is skipped silently.
void BoosterInventoryScene::PlaySound(std::string_view name) {
    const std::string track = "boosterinventoryv2/Audio/" + std::string(name);
    if (jukebox && jukebox->GetTrack(track)) {
        jukebox->PlayTrack(track);
    }
}

void BoosterInventoryScene::OnTapInfo() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenInfoLayer();
    }
}

void BoosterInventoryScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    if (auto* feature = Feature::Instance()) {
        // The request carries no callback into the scene, so it can finish after the scene has
        // closed.
        feature->SendGetUserBoosterRequest({}, ModifiedBy::Get);
    }
}

void BoosterInventoryScene::OnDestroy() {
    _statusChanged.Reset();
    _updated.Reset();
    _paymentSuccess.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::progression::BoosterInventoryV2
