/*
 * Draws a chip share and runs its countdown. SetAppearance applies the look: it stops the running
 * countdown, fills the views and starts TickCollect or TickBlock if the look asks for one. When a
 * tick finds that time is up, it writes the new status to the stored message and calls
 * SetAppearance again, so a blocked share can pass on to the collectable countdown and from there
 * to the expired look.
 */
#include "features/social/clubs/ChipsShareMessage.h"

#include <chrono>
#include <memory>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ChatMessageRules.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsRequests.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"

namespace features::social::Clubs {

namespace {

using core::l10n::CoreExtensionMethods;

void SetText(platform::ui::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::string Left(std::int64_t seconds) {
    return CoreExtensionMethods::Formatted(std::chrono::seconds(seconds), true, true);
}

}  // namespace

void ChipsShareMessage::Awake() {
    if (auto* button = collectButton.Get()) {
        // The handler captures this, so OnDestroy resets the subscription.
        _clicked = button->Clicked.SubscribeScoped([this] { Collect(); });
    }
}

void ChipsShareMessage::OnEnable() {
    // SetAppearance ran while the object was inactive and put off the countdown, so the look is
    // applied again now.
    if (_countdownWaiting) {
        SetAppearance(MessageData());
    }
}

void ChipsShareMessage::OnDestroy() {
    _clicked.Reset();
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    MessagePrefabBase::OnDestroy();
}

void ChipsShareMessage::SetAppearance(const Message& data) {
    // Comes first because the new look may have no countdown, and the old one would then go on
    // ticking.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CountdownId);
    SetText(chipsAmount.Get(),
            CoreExtensionMethods::ToChipString(ChatMessageRules::ShareChips(data), true));
    if (auto* text = text1.Get()) {
        text->SetTranslationSlug(SystemMessageTranslationSlug());
        ReplaceUsername(text);
    }
    const auto look = ChatMessageRules::ChipShare(data);
    if (auto* text = text2.Get()) {
        text->SetTranslationSlug(look.text2Slug);
    }
    ui::SetShown(collectable.Get(), look.collectable);
    ui::SetShown(blocked.Get(), look.blocked);
    ui::SetShown(expired.Get(), look.expired);
    if (!look.buttonKey.empty()) {
        if (auto* text = unInteractableButtonText.Get()) {
            text->SetTranslationSlug(look.buttonKey);
        }
    }
    if (look.dashedCountdown) {
        SetText(messageCountdown.Get(), ChatMessageRules::NoCountdown);
    }
    _countdownWaiting = false;
    if (look.countdown != ChatMessageRules::Countdown::None && !GetObject().ActiveInHierarchy()) {
        _countdownWaiting = true;
        return;
    }
    // The callbacks hold a Ref and check it on each tick instead of capturing this.
    const platform::engine::Ref<ChipsShareMessage> self(this);
    if (look.countdown == ChatMessageRules::Countdown::Collect) {
        foundation::ExtensionMethods::DelayActionWithId(
            *this, CountdownId,
            [self] {
                if (auto* view = self.Get()) {
                    view->TickCollect();
                }
            },
            1.0, -1, true);
    } else if (look.countdown == ChatMessageRules::Countdown::Block) {
        foundation::ExtensionMethods::DelayActionWithId(
            *this, CountdownId,
            [self] {
                if (auto* view = self.Get()) {
                    view->TickBlock();
                }
            },
            1.0, -1, true);
    }
}

void ChipsShareMessage::TickCollect() {
    const auto left =
        ChatMessageRules::SecondsLeft(MessageData()._rewardExpired, Feature::ServerTimeSeconds());
    if (!left) {
        SetText(messageCountdown.Get(), ChatMessageRules::NoCountdown);
        return;
    }
    if (*left <= 0) {
        // The status must change before SetAppearance, which would otherwise pick the collectable
        // look and start this countdown again.
        StoredMessage().RewardStatus = Message::MessageRewardStatus::Expired;
        SetAppearance(MessageData());
        return;
    }
    SetText(messageCountdown.Get(), Left(*left));
}

void ChipsShareMessage::TickBlock() {
    const std::int64_t now = Feature::ServerTimeSeconds();
    const auto left = ChatMessageRules::SecondsLeft(MessageData()._rewardBlocked, now);
    if (!left) {
        return;
    }
    // Until the block ends AfterBlock gives no status and the text below is updated. Unlike in
    // TickCollect, the new look can have a countdown of its own, which SetAppearance starts.
    if (const auto status = ChatMessageRules::AfterBlock(MessageData(), now)) {
        StoredMessage().RewardStatus = *status;
        SetAppearance(MessageData());
        return;
    }
    SetText(blockedButtonText.Get(), Left(*left));
}

void ChipsShareMessage::Collect() {
    // Sends the request and leaves the look as it is.
    std::make_shared<CollectMessageRewardRequest>(MessageData().messageId)->Request();
}

}  // namespace features::social::Clubs
