/*
 * Carries a bail-out collect from the tap to the closing of the overlay. Initialize copies the
 * data and connects the button, CollectChips sends the request, and OnCollected either closes or
 * starts the flight whose completion closes. The widget pointers are checked before use, so a
 * layout may leave some of them out.
 */
#include "features/shop/bailout/BailoutBaseScene.h"

#include <any>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/bailout/BailoutFeature.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/effects/FountainAnimation.h"

namespace features::shop::Bailout {

void BailoutBaseScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const std::any* stored = parameter.Find(Feature::DataKey);
    // The pointer form of any_cast gives null for a value of another type, so wrong data is
    // handled like missing data.
    const auto* data = stored ? std::any_cast<DataResponse>(stored) : nullptr;
    if (!data) {
        CloseScene();
        return;
    }
    _data = *data;
    if (freeCheckmark) {
        freeCheckmark->SetActive(false);
    }
    if (collectBtn) {
        platform::engine::Ref<BailoutBaseScene> self(this);
        _collectClick = collectBtn->Clicked.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                // CollectChips is virtual, so the tap reaches a derived scene's override.
                scene->CollectChips();
            }
        });
    }
    if (chipsAmount) {
        chipsAmount->SetReplacements(
            "amount", core::l10n::CoreExtensionMethods::ToChipString(_data->Chips), "", "");
    }
    if (chipsAnimator) {
        chipsAnimator->FillParticlesPool();
    }
}

void BailoutBaseScene::CollectChips() {
    if (collectBtn) {
        collectBtn->SetInteractable(false);
    }
    platform::engine::Ref<BailoutBaseScene> self(this);
    Feature::SendCollectBailoutRequest([self](bool collected) {
        if (auto* scene = self.Get()) {
            scene->OnCollected(collected);
        }
    }).Forget(Feature::LogTag);
}

void BailoutBaseScene::OnCollected(bool collected) {
    if (!collected) {
        CloseScene();
        return;
    }
    UpdateFreeCheckmark();
    PlayChipsFlight(true);
}

void BailoutBaseScene::UpdateFreeCheckmark() {
    if (freeCheckmark) {
        freeCheckmark->SetActive(true);
    }
    if (collectBtn) {
        collectBtn->GetObject().SetActive(false);
    }
}

void BailoutBaseScene::PlayChipsFlight(bool closeAtEnd) {
    // With no animator there is no completion event to wait for, so the scene closes directly.
    if (!chipsAnimator) {
        if (closeAtEnd) {
            CloseScene();
        }
        return;
    }
    if (closeAtEnd) {
        platform::engine::Ref<BailoutBaseScene> self(this);
        // Subscribed before Play, so that even a flight completing immediately still closes the
        // scene.
        _flightEnd = chipsAnimator->onComplete.SubscribeScoped([self] {
            if (auto* scene = self.Get()) {
                scene->CloseScene();
            }
        });
    }
    // The content builds the flight's object inactive, so it has to be switched on before playing.
    chipsAnimator->GetObject().SetActive(true);
    chipsAnimator->Play();
}

void BailoutBaseScene::OnDestroy() {
    _collectClick.Reset();
    _flightEnd.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::shop::Bailout
