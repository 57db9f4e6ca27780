/*
 * Fills the popup once in Initialize, then lets a delayed action call UpdateTime until the wait is
 * over. Play only records what comes next in _next and _nextIsOverlay; OnDestroy reads them and
 * opens it, so the follow-up never starts while this scene is still up.
 */
#include "features/leagues/myrudevav/MyLuckyNumbersScene.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/myrudevav/BallSlot.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::leagues::MyRudevav {

namespace {

constexpr std::string_view CountdownId = "updateTime";

// Switches off the label's parent, so that whatever shares it, such as the "next number" title,
// disappears too.
void HideParentOf(foundation::SkinableText* label) {
    if (label) {
        if (auto* parent = label->GetObject().Parent()) {
            parent->SetActive(false);
        }
    }
}

}  // namespace

void MyLuckyNumbersScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    namespace ExtensionMethods = foundation::ExtensionMethods;
    const auto* feature = Feature::Instance();
    if (auto* icon = loyaltyIcon.Get()) {
        const auto* loyalty = features::progression::Loyalty::Feature::Instance();
        icon->SetAddress(
            loyalty ? loyalty->LevelIconAddress()
                    : features::progression::Loyalty::Feature::GetLoyaltyLevelIconAddress(0));
    }
    if (auto* bonus = loyaltyBonusText.Get()) {
        bonus->SetSuffix(" +" + std::to_string(feature ? feature->LoyaltyBonus() : 0) + "%");
    }
    const std::size_t collected = feature ? feature->CollectedCount() : 0;
    // A missing feature counts as 0 numbers and also starts the countdown; UpdateTime then gets
    // zero seconds and ends it on its first call. With 6 numbers there is nothing left to wait
    // for.
    if (collected <= 5) {
        ExtensionMethods::DelayActionWithId(
            *this, CountdownId, [this] { UpdateTime(); }, 1.0, -1, true);
    } else {
        ExtensionMethods::ClearAllDelayedActions(*this);
        HideParentOf(timeLeftLabel.Get());
    }
    if (!feature || !feature->NumbersCollected()) {
        return;
    }
    const auto& numbers = *feature->NumbersCollected();
    // Stops at the shorter of the two lists; with 3 numbers and 6 balls, balls 3 to 5 stay as they
    // were built.
    for (std::size_t i = 0; i < numbers.size() && i < balls.size(); ++i) {
        if (auto* ball = balls[i].Get()) {
            ball->SetBallType(BallSlot::BallTypeEnum::Regular);
            ball->SetNumber(numbers[i]);
        }
    }
}

void MyLuckyNumbersScene::UpdateTime() {
    const auto* feature = Feature::Instance();
    const auto left = feature ? feature->NextNumberIn() : std::chrono::seconds(0);
    if (auto* label = timeLeftLabel.Get()) {
        label->SetText(core::l10n::CoreExtensionMethods::Formatted(left, true, true));
    }
    // Cancels by the same id that Initialize used, so other delayed actions of the scene would
    // keep running.
    if (left.count() <= 0) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CountdownId);
        HideParentOf(timeLeftLabel.Get());
    }
}

void MyLuckyNumbersScene::PlayMyRudevav() {
    const auto* feature = Feature::Instance();
    // One number is enough for the wheel; with none, or without a feature, the not-enough popup
    // follows.
    _nextIsOverlay = feature && feature->CollectedCount() > 0;
    _next = std::string(_nextIsOverlay ? Feature::WheelAddress : Feature::NotEnoughNumbersAddress);
    CloseScene();
}

void MyLuckyNumbersScene::ShowInfoPopup() {
    // Opens at once and leaves _next empty, so OnDestroy does not open a second scene.
    Feature::ShowPopup(std::string(Feature::InfoAddress));
    CloseScene();
}

void MyLuckyNumbersScene::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    SceneController::OnDestroy();
    // Empty when the popup was closed without Play.
    if (_next.empty()) {
        return;
    }
    if (_nextIsOverlay) {
        Feature::ShowOverlay(_next);
    } else {
        Feature::ShowPopup(_next);
    }
}

}  // namespace features::leagues::MyRudevav
