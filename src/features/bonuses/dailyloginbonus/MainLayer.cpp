/*
 * Runs the overlay from opening to closing and links the feature's data to the header and body.
 * Initialize registers the layer as the live one, subscribes to the feature's updates and fills
 * the body, at once or when the login answer arrives. An update only sets a flag; the redraw waits
 * until LateUpdateData consumes it and raises OnLateUpdate. Callbacks that may run later hold a
 * Ref and check it before touching the layer.
 */
#include "features/bonuses/dailyloginbonus/MainLayer.h"

#include "core/scenes/ScenesManager.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonus/MainHeader.h"
#include "features/bonuses/dailyloginbonus/MainLayerBody.h"
#include "platform/engine/Ref.h"

namespace features::bonuses::DailyLoginBonus {

namespace {

platform::engine::Ref<MainLayer>& CurrentRef() {
    static platform::engine::Ref<MainLayer> current;
    return current;
}

}  // namespace

platform::engine::Event<>& MainLayer::OnAutoCollect() {
    static platform::engine::Event<> event;
    return event;
}

platform::engine::Event<>& MainLayer::OnLateUpdate() {
    static platform::engine::Event<> event;
    return event;
}

MainLayer* MainLayer::Current() {
    return CurrentRef().Get();
}

void MainLayer::LateUpdateData() {
    auto* layer = Current();
    if (!layer || !layer->_readyToUpdate) {
        return;
    }
    // The flag is cleared before the event goes out, so two tiles asking after one publish cause
    // one redraw: the first call raises the event, the second finds false and returns.
    layer->_readyToUpdate = false;
    OnLateUpdate().Raise();
}

void MainLayer::Initialize(const core::scenes::SceneParameter&) {
    CurrentRef() = this;
    _readyToUpdate = false;
    auto* feature = Feature::Instance();
    if (!feature) {
        CloseScene();
        return;
    }
    const platform::engine::Ref<MainLayer> self(*this);
    _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
        auto* layer = self.Get();
        // Data from a refused unlock does not set the flag, because the handler of that answer
        // reloads the whole scene.
        if (layer && updated.Data() && updated.Data()->ModifiedBy != ModifiedBy::RefuseUnlock) {
            layer->_readyToUpdate = true;
        }
    });
    if (layerHeader) {
        layerHeader->Initialize();
    }
    if (!feature->Data()) {
        feature->SendUserLoginRequest([self](const DataResponse&) {
            if (auto* layer = self.Get()) {
                if (layer->layerHeader) {
                    layer->layerHeader->UpdateMessage();
                }
                layer->Fill();
            }
        });
        // The popup and the auto-collect check below are therefore reached only when data was
        // already present at opening.
        return;
    }
    Fill();
    if (layerHeader) {
        layerHeader->UpdateMessage();
    }
    if (feature->Data()->BrokenChain) {
        feature->OpenBrokenChainPopup({});
    }
    if (feature->HasCollectableReward() && Feature::IsAutoCollect()) {
        // The flag lives in the feature and outlasts this layer, so it is cleared before the
        // event; left set, the next opening would collect again.
        Feature::SetIsAutoCollect(false);
        OnAutoCollect().Raise();
    }
}

void MainLayer::Fill() {
    if (!layerBody) {
        return;
    }
    const platform::engine::Ref<MainLayer> self(*this);
    layerBody->Initialize([self] {
        if (auto* layer = self.Get()) {
            layer->CloseScene();
        }
    });
}

void MainLayer::OnTapClose() {
    auto* feature = Feature::Instance();
    if (!feature) {
        CloseScene();
        return;
    }
    if (feature->HasCollectableReward()) {
        // The scene stays open here; the callback that Fill gave the body closes it later.
        OnAutoCollect().Raise();
        return;
    }
    if (!feature->Data() || !feature->Data()->DayMissed) {
        CloseScene();
        return;
    }
    const platform::engine::Ref<MainLayer> self(*this);
    feature->OpenRefuseUnlockLayer(
        [self] {
            if (auto* bonus = Feature::Instance()) {
                bonus->SendRefuseUnlockRequest([self](const DataResponse& answer) {
                    if (auto* layer = self.Get()) {
                        layer->ReloadAndAutoCollect(answer);
                    }
                });
            }
        },
        {});
}

void MainLayer::OnTapInfo() {
    if (layerHeader) {
        layerHeader->ShowBackBtn();
    }
    if (layerBody) {
        layerBody->ShowInfo();
    }
}

void MainLayer::OnTapBackToHome() {
    if (layerHeader) {
        layerHeader->ShowInfoBtn();
    }
    if (layerBody) {
        layerBody->ShowHome();
    }
}

void MainLayer::ReloadAndAutoCollect(const DataResponse&) {
    // Set before the reload, because the reloaded layer reads it in Initialize.
    Feature::SetIsAutoCollect(true);
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ReloadCurrentOverlayScene();
    }
}

void MainLayer::OnDestroy() {
    _updated.Reset();
    // If a newer layer has already registered itself, clearing without this check would make
    // Current() return null while that one is live.
    if (CurrentRef().Get() == this) {
        CurrentRef() = nullptr;
    }
    SceneController::OnDestroy();
}

}  // namespace features::bonuses::DailyLoginBonus
