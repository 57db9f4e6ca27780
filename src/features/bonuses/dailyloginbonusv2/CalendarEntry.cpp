/*
 * Turns one day's reward into the state of its card: the status picks background, text colour,
 * alpha and check mark, and the reward helper supplies the image address, amount and texts.
 * Initialize draws the card and then makes it transparent, so it stays unseen until ShowEntered or
 * another UpdateView raises the alpha. Taps branch on the same stored status, and only a
 * collectable card reports outside, through an event that all cards share.
 */
#include "features/bonuses/dailyloginbonusv2/CalendarEntry.h"

#include <algorithm>
#include <cctype>

#include "core/data/RewardHelper.h"
#include "features/bonuses/shared/DailyBonusLogChannel.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace features::bonuses::DailyLoginBonusV2 {

namespace {

namespace Delayed = foundation::ExtensionMethods;

constexpr std::string_view CollectMe = "collect-me";

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, so each char passes through unsigned char
    // first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

platform::engine::Event<CalendarEntry&>& CalendarEntry::CollectBonusRequested() {
    // A function-local static gives the class one event, created on first use; listeners tell the
    // cards apart by the argument.
    static platform::engine::Event<CalendarEntry&> event;
    return event;
}

void CalendarEntry::Initialize(const DailyReward& reward) {
    _reward = reward;
    // The rename changes the card's own copy and must precede UpdateView, which derives image,
    // amount and name from the type.
    if (Lower(_reward.Reward.Type) == "joker") {
        _reward.Reward.Type = "rudevavjoker";
    }
    GetObject().SetName("Bonus " + std::to_string(_reward.Index));
    UpdateView();
    // UpdateView has just applied the final look; mark and alpha are taken back here so that the
    // card can enter from invisible.
    if (checkMark) {
        checkMark->SetActive(false);
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    // A card initialised again must not keep the wiggle of its former reward.
    Delayed::ClearDelayedActionWithId(*this, CollectMe);
}

void CalendarEntry::UpdateView() {
    // Full alpha and no mark come first, so a card that was collected before loses both signs when
    // its status changes.
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
    }
    if (checkMark) {
        checkMark->SetActive(false);
    }
    const bool collectable = _reward.Status == RewardStatus::Collectable;
    _backgroundAddress = std::string(collectable ? ActiveBackground : DefaultBackground);
    _textColorAddress = std::string(collectable ? CollectableTextColor : TileTextColor);
    if (_reward.Status == RewardStatus::Collected) {
        if (checkMark) {
            checkMark->SetActive(true);
        }
        if (canvasGroup) {
            canvasGroup->SetAlpha(0.65);
        }
    }
    if (titleTxt) {
        titleTxt->SetReplacements("amount", std::to_string(_reward.Index), "", "");
    }
    const auto shown = core::data::RewardHelper::ToReward(_reward.Reward);
    _rewardAddress = shown.ImageAddress();
    _rewardAmount = shown.Amount();
    if (amountTxt) {
        amountTxt->SetText(shown.AmountText());
    }
    if (nameTxt) {
        nameTxt->SetText(shown.Name());
    }
}

void CalendarEntry::ShowEntered() {
    const bool collected = _reward.Status == RewardStatus::Collected;
    if (canvasGroup) {
        canvasGroup->SetAlpha(collected ? 0.65 : 1);
    }
    if (collected && checkMark) {
        checkMark->SetActive(true);
    }
    // An inactive card starts no wiggle, so ShowEntered has to be called once the card is active.
    if (_reward.Status == RewardStatus::Collectable && GetObject().ActiveInHierarchy()) {
        Delayed::DelayActionWithId(
            *this, std::string(CollectMe), [this] { ++_wiggles; }, 2.0, -1, true);
    }
}

void CalendarEntry::OnTap() {
    switch (_reward.Status) {
        case RewardStatus::Locked:
            ++_lockedPlays;
            break;
        case RewardStatus::Collected:
            if (checkMark) {
                checkMark->SetActive(true);
            }
            ++_bounces;
            break;
        case RewardStatus::Collectable:
            foundation::Log::Print("Collectable -> Send collect request", DailyBonusLogChannel);
            CollectBonusRequested().Raise(*this);
            break;
    }
}

void CalendarEntry::PlayCollectAnimation() {
    // Stops every delayed action of this card, the repeating wiggle included.
    Delayed::ClearAllDelayedActions(*this);
}

}  // namespace features::bonuses::DailyLoginBonusV2
