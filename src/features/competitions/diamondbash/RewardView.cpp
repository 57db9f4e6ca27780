/*
 * Shows a race result and lets the player collect it once. SetReward writes the server's texts,
 * then starts two tweens that overwrite the gem and chip texts as they count in opposite
 * directions. The texts are parsed to numbers just for these counts and the summary. The button's
 * enabled state doubles as the guard against a second collect: OnTapCollect switches it off,
 * SetReward and Initialize switch it on.
 */
#include "features/competitions/diamondbash/RewardView.h"

#include <limits>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/shared/CompetitionMessageReading.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "platform/tween/Tweens.h"
#include "ui/DefaultButton.h"

namespace features::competitions::DiamondBash {

namespace {

using platform::engine::Ref;

void Write(const Ref<foundation::SkinableText>& text, const std::string& value) {
    if (auto* live = text.Get()) {
        live->SetText(value);
    }
}

// Each pass removes one tag and searches again from the start, so repeated tags go too. The
// summary needs this because chip texts may carry tags meant for the label.
std::string WithoutTags(std::string text) {
    for (const std::string tag : {"<nobr>", "</nobr>"}) {
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag)) {
            text.erase(at, tag.size());
        }
    }
    return text;
}

// Values outside the 32-bit range become 0 instead of wrapping: "12" gives 12, while "3000000000"
// exceeds 2147483647 and gives 0.
std::int32_t Coins(const std::string& text) {
    const auto value = Competition2Shared::Reading::PlainParse(text);
    return value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max()
               ? static_cast<std::int32_t>(value)
               : 0;
}

}  // namespace

// The limit itself still gets the long form: 999999999 is written out, 1000000000 is shortened.
std::string RewardView::ChipText(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, amount > ShortFrom, false);
}

void RewardView::Initialize() {
    SetCollectable(true);
    if (auto* button = collectBtn.Get()) {
        const Ref<RewardView> self(this);
        _collectClicked = button->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->OnTapCollect();
            }
        });
    }
}

void RewardView::SetReward(const Competition2Shared::ClientReward& reward) {
    SetCollectable(true);
    const auto* data = core::data::DataManager::Running();
    Write(rankTxt, reward.Place);
    Write(usernameTxt, data ? data->User().UserName() : std::string());
    Write(overtakenTxt, reward.Overtaken);
    Write(totalGemsTxt, reward.Coins);
    Write(rewardAmount, "0");
    const std::int32_t coins = Coins(reward.Coins);
    const std::int64_t amount = Competition2Shared::Reading::PlainParse(reward.Reward);
    _summary = "place " + reward.Place + " | " + std::to_string(coins) + " gems | " +
               WithoutTags(ChipText(amount));
    // Counts from an earlier result must stop first, or old and new tweens would write to the same
    // two texts in turn.
    _chipsTween.Kill();
    _gemsTween.Kill();
    const Ref<RewardView> self(this);
    const auto ease = platform::tween::Tweens::DefaultEase();
    _chipsTween = foundation::GelvUtils::TweenBetween(
        std::int64_t{0}, amount, CountDuration, ease, [self](std::int64_t value) {
            if (auto* view = self.Get()) {
                Write(view->rewardAmount, ChipText(value));
            }
        });
    _gemsTween = foundation::GelvUtils::TweenBetween(
        static_cast<std::int64_t>(coins), std::int64_t{0}, CountDuration, ease,
        [self](std::int64_t value) {
            if (auto* view = self.Get()) {
                Write(view->totalGemsTxt, std::to_string(value));
            }
        });
}

void RewardView::OnTapCollect() {
    if (auto* button = collectBtn.Get(); button && !button->Interactable()) {
        return;
    }
    // Disabled before the command goes out, so a second tap stops at the check above. A view
    // without a button passes that check and still sends.
    SetCollectable(false);
    auto* event = Event::Instance();
    if (auto* service = event ? event->Service() : nullptr) {
        service->SendCollectCommand();
    }
}

void RewardView::SetCollectable(bool enabled) {
    if (auto* button = collectBtn.Get()) {
        button->SetInteractable(enabled);
    }
}

void RewardView::OnDestroy() {
    // Both counts are stopped before the base class tears the view down.
    _chipsTween.Kill();
    _gemsTween.Kill();
    SwitchViewController::OnDestroy();
}

}  // namespace features::competitions::DiamondBash
