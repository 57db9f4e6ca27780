/*
 * Presents the tier just reached and plays its benefits one after another. Initialize reads the
 * tier from the feature and hides the benefit list, which stays invisible until DisplayBenefits
 * starts the Showcase routine. That start comes from Initialize when showcaseOnOpen is set,
 * otherwise from outside this class.
 */
#include "features/progression/loyalty/LoyaltyLevelUpScene.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/loyalty/BenefitShowcased.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::progression::Loyalty {

namespace {

using platform::engine::WaitForSeconds;
namespace tween = platform::tween;

}  // namespace

std::string LoyaltyLevelUpScene::NameSlug(int tier) {
    // Tier 0 has its own key here, whereas Feature::GetLoyaltyLevelName would use "loyalty.none".
    // Tier 2 gives "loyalty.amber" in both.
    return tier == 0 ? std::string("loyalty.nostatus")
                     : "loyalty." + std::string(Feature::LoyaltyLevelSlug(tier));
}

void LoyaltyLevelUpScene::Initialize(const core::scenes::SceneParameter&) {
    // The push that opens this popup brings only the tier, so the matching benefits have to come
    // from a new heartbeat.
    ReloadSession();
    if (benefitList) {
        benefitList->SetAlpha(0);
    }
    const auto* feature = Feature::Instance();
    const int tier = feature ? feature->Level() : 0;
    if (loyaltyIcon) {
        loyaltyIcon->SetAddress(Feature::GetLoyaltyLevelIconAddress(tier));
    }
    if (loyaltyName) {
        core::l10n::CoreExtensionMethods::SetSlug(loyaltyName, NameSlug(tier));
    }
    if (showcaseOnOpen) {
        DisplayBenefits();
    }
}

void LoyaltyLevelUpScene::Ok() {
    CloseScene();
}

void LoyaltyLevelUpScene::OpenLoyaltyProgram() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    const platform::engine::Ref<LoyaltyLevelUpScene> self(*this);
    // The popup closes from the callback, not right after the call. It may already be gone by
    // then, hence the Ref.
    scenes->ShowOverlayScene(std::string(Feature::MainSceneAddress), std::nullopt,
                             [self](auto&&...) {
                                 if (auto* popup = self.Get()) {
                                     popup->CloseScene();
                                 }
                             });
}

void LoyaltyLevelUpScene::DisplayBenefits() {
    StartRoutine(Showcase());
}

platform::engine::Routine LoyaltyLevelUpScene::Showcase() {
    if (benefitList) {
        auto* list = benefitList;
        tween::Tweens::Float(0, 1, 0.5, [list](double a) { list->SetAlpha(a); }).SetTarget(*list);
    }
    // Lets the 0.5 second fade finish before the first tile moves.
    co_await WaitForSeconds{0.6};
    for (auto* benefit : benefits) {
        if (!benefit || !benefit->WorthShowing()) {
            continue;
        }
        // Recorded before the tile moves, so Showcased includes the one still on display.
        _showcased.push_back(benefit);
        auto& transform = benefit->GetObject().GetTransform();
        benefit->Colorize();
        benefit->SetRenderOrder(benefit->RenderOrder() + 1);
        // Read before the move starts, as the way back needs the original place.
        const auto home = transform.LocalPosition();
        tween::Move(transform, highlightPosition, 1.0).SetEase(tween::Ease::InOutQuad);
        tween::Scale(transform, 3.0, 1.0);
        // Only the way out is waited for: the next tile rises while this one returns. With three
        // tiles the last one turns back after 0.6 + 3 = 3.6 seconds.
        co_await WaitForSeconds{1.0};
        tween::Scale(transform, 1.0, 1.0);
        const platform::engine::Ref<BenefitShowcased> tile(*benefit);
        // The raised render order is taken back only once the tile is home, so it keeps its raised
        // order on the way.
        tween::Move(transform, home, 1.0).SetEase(tween::Ease::InOutQuad).OnComplete([tile] {
            if (auto* shown = tile.Get()) {
                shown->SetRenderOrder(shown->RenderOrder() - 1);
            }
        });
    }
}

}  // namespace features::progression::Loyalty
