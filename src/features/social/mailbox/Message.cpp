/*
 * Fills one message view from its shared record, keeps its height in step with the body and turns
 * clicks into events. Initialize stores the record, writes the texts and badges, sets the
 * collapsed height and last adjusts the header for refunds and news. Start connects the button and
 * the body, after which a toggle resizes the view and shows or hides the body, and a collect click
 * is passed on. The view does not change the record itself; the refresh methods read it again
 * after it has changed elsewhere.
 */
#include "features/social/mailbox/Message.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/mailbox/MailboxViewRules.h"
#include "features/social/mailbox/MainActionButton.h"
#include "features/social/mailbox/MessageBody.h"
#include "features/social/mailbox/MessageTemplates.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/RemoteImage.h"

namespace features::social::Mailbox::Components {

namespace {

// Changes the height alone and keeps the current width. A null component is skipped, so callers
// can pass optional template parts unchecked.
void SetHeight(platform::engine::Component* component, double height) {
    if (component) {
        auto& rect = platform::ui::EnsureRect(component->GetObject());
        rect.SetSizeDelta({rect.SizeDelta().x, height});
    }
}

}  // namespace

// The record must not be null, as SetUp dereferences it unchecked. SetUpHeaderReward has to follow
// SetUp, which puts the main button in Expandable mode; the other way round, an uncollected refund
// would lose its Collect mode.
void Message::Initialize(FeatureData::MessagePtr record) {
    _data = std::move(record);
    SetUp();
    Resize(false);
    SetUpHeaderReward();
}

void Message::RefreshAll() {
    if (_data) {
        SetUp();
    }
}

void Message::SetUp() {
    const auto& record = *_data;
    // A Background of "blue" loads "mailbox/backgrounds/blue.png". The load is not awaited, so the
    // texts below are written without waiting for the image.
    if (background) {
        background
            ->LoadUrl(std::string(BackgroundAssetsRootPath) + "/" + record.Background + ".png")
            .Forget(ui::RemoteImage::LogTag);
    }
    const std::string language = MessageTemplates::Language();
    if (title) {
        title->SetText(MessageTemplates::SetUpText(language, *record.LocalizedTitle, record));
    }
    if (subtitle) {
        subtitle->SetText(MessageTemplates::SetUpText(language, *record.LocalizedSubtitle, record));
    }
    if (body) {
        body->Initialize(
            MessageTemplates::SetUpText(language, *record.LocalizedText, record), record.Rewards,
            record.CollectedAt, record.MobileEmitterType, record.MobileEmitterParams,
            MessageTemplates::SetUpText(language, *record.LocalizedOpenButtonText, record));
    }
    RefreshReadState();
    if (pinnedBadge) {
        pinnedBadge->SetActive(record.Pinned);
    }
    if (sentDate) {
        // A missing sent date writes an empty text, so a date shown before a refresh does not
        // linger.
        sentDate->SetText(record.SentAt
                              ? core::l10n::CoreExtensionMethods::DateFormatted(*record.SentAt)
                              : std::string());
    }
    if (mainActionButton) {
        mainActionButton->Initialize(MainActionButton::Mode::Expandable, record.ExpiresAt);
    }
}

void Message::SetUpHeaderReward() {
    const auto& record = *_data;
    // Large messages leave here, so their reward icon, amount and subtitle height stay as the
    // template set them.
    if (record.Format == FeatureData::Format::Large) {
        return;
    }
    const bool refund = record.IsRefundMessage();
    if (rewardIcon) {
        rewardIcon->GetObject().SetActive(refund);
    }
    if (rewardAmount) {
        rewardAmount->GetObject().SetActive(refund);
    }
    // The icon was just hidden along with the amount; a news message turns it back on with a fixed
    // image.
    if (!refund) {
        SetHeight(subtitle, SubtitleHeight);
        if (record.Type == FeatureData::MessageType::News && rewardIcon) {
            rewardIcon->GetObject().SetActive(true);
            rewardIcon->SetAddress("sidemenu/login_logo");
        }
        return;
    }
    // The header shows the first reward alone, however many there are, and the subtitle shrinks
    // from 72.5 to 37.5 high. A refund without rewards keeps its subtitle height.
    if (record.HasRewards()) {
        const auto& first = record.Rewards.front();
        if (rewardIcon) {
            rewardIcon->SetAddress(first.ImageAddress());
        }
        if (rewardAmount) {
            rewardAmount->SetText(ViewRules::RewardLine(first));
        }
        SetHeight(subtitle, RefundSubtitleHeight);
    }
    // A refund already collected stays in the Expandable mode that SetUp gave the button.
    if (!record.CollectedAt && mainActionButton) {
        mainActionButton->Initialize(MainActionButton::Mode::Collect, record.ExpiresAt);
    }
}

void Message::Start() {
    if (mainActionButton) {
        mainActionButton->Toggled.Subscribe([this](bool expanded) { OnToggled(expanded); });
        mainActionButton->Collect.Subscribe([this] { OnCollect(); });
    }
    if (body) {
        // The body's collapse goes through the main button's click instead of calling OnToggled,
        // so the button takes part in the change as if it had been pressed itself.
        body->Collapse.Subscribe([this] {
            if (mainActionButton) {
                mainActionButton->OnClick();
            }
        });
        body->Collect.Subscribe([this] { OnCollect(); });
    }
}

// Asking for the expanded height has a side effect: UpdateBodySize also writes the body's own
// height. When collapsed, the body counts as 0 and is not measured.
double Message::DeltaHeight(bool expanded) const {
    const double backgroundHeight =
        background ? platform::ui::EnsureRect(background->GetObject()).SizeDelta().y : 0;
    return ViewRules::ViewHeight(backgroundHeight, expanded && body ? body->UpdateBodySize() : 0,
                                 expanded);
}

void Message::Resize(bool expanded) {
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetSizeDelta({rect.SizeDelta().x, DeltaHeight(expanded)});
}

// The first Resize runs before Show, and the body sums active elements only, so a body that is
// still hidden adds nothing yet. ExpandedNextFrame measures again once it is visible.
void Message::OnToggled(bool expanded) {
    Resize(expanded);
    if (!expanded) {
        if (body) {
            body->Hide();
        }
        return;
    }
    if (body) {
        body->Show();
    }
    // The flag is read from the record and not set here, so Read is raised on each expansion until
    // the record says it has been read.
    if (_data && !_data->AlreadyRead) {
        Read.Raise(_data->Id, _data->InternalType);
    }
    StartRoutine(ExpandedNextFrame());
}

// Expanded is raised after the second Resize, so its listeners find the view at its measured
// height.
platform::engine::Routine Message::ExpandedNextFrame() {
    co_await platform::engine::WaitFrames{1};
    Resize(true);
    Expanded.Raise(*this);
}

void Message::OnCollect() {
    if (!_data) {
        return;
    }
    // Collect can be pressed without expanding the message, so Read is raised here too, and before
    // Collect.
    if (!_data->AlreadyRead) {
        Read.Raise(_data->Id, _data->InternalType);
    }
    Collect.Raise(_data->Id, _data->InternalType);
}

void Message::OnDeleteClicked() {
    if (!_data) {
        return;
    }
    // Passes the number of rewards that deleting would lose: three uncollected rewards give 3, the
    // same three after collection give 0.
    const int rewards = _data->CollectedAt ? 0 : static_cast<int>(_data->Rewards.size());
    Delete.Raise(_data->Id, _data->InternalType, rewards);
}

void Message::RefreshReadState() {
    if (notReadYetBadge && _data) {
        notReadYetBadge->SetActive(!_data->AlreadyRead);
    }
}

void Message::RefreshCollectState() {
    if (!_data) {
        return;
    }
    if (body) {
        body->RefreshCollectedState(_data->CollectedAt);
    }
    if (mainActionButton) {
        mainActionButton->RefreshCollectedState();
    }
}

std::string Message::TitleText() const {
    return title ? title->PlainText() : std::string();
}

}  // namespace features::social::Mailbox::Components
