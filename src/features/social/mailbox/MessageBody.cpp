/*
 * Fills and measures the expandable part of a message. Initialize writes the text, decides which
 * reward and button elements are shown, stores the action for OnOpenClick and then measures. The
 * height depends on which elements are active, so UpdateBodySize has to run again after a change
 * of visibility.
 */
#include "features/social/mailbox/MessageBody.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/mailbox/MailboxActionsManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ConfirmButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"

namespace features::social::Mailbox::Components {

namespace {

using platform::engine::Object;

// Plain objects such as the spacers take this overload; components take the template below, which
// goes through their object. Both ignore null.
void SetShown(Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class C>
void SetShown(C* component, bool shown) {
    if (component) {
        component->GetObject().SetActive(shown);
    }
}

// The row is not a field of its own: it is the parent of the collect button, and null without that
// button.
Object* ButtonRow(ui::ConfirmButton* collect) {
    return collect ? collect->GetObject().Parent() : nullptr;
}

void WriteLabel(ui::ConfirmButton* button, const std::string& label) {
    if (button && button->label.Get()) {
        button->label->SetTranslationSlug("");
        button->label->SetText(label);
    }
}

}  // namespace

void MessageBody::Initialize(const std::string& bodyText,
                             const std::vector<core::data::RewardHelper::Reward>& rewards,
                             const std::optional<foundation::DateTime>& collectedAt,
                             const std::string& actionName,
                             const foundation::json::Value& actionParameters,
                             const std::string& openButtonLabel) {
    if (text) {
        text->SetText(bodyText);
    }
    _mobileEmitterType = actionName;
    _mobileEmitterParams = actionParameters;
    // Initialize runs again on each refresh of the view, so the earlier rewards are removed first;
    // otherwise they would pile up.
    if (rewardSpawner) {
        rewardSpawner->DestroyRewards();
    }
    const bool withRewards = !rewards.empty();
    SetShown(rewardSpawner, withRewards);
    SetShown(ButtonRow(collectButton), withRewards);
    SetShown(collectButton, withRewards);
    SetShown(spacer01, withRewards);
    SetShown(spacer02, withRewards);
    // This must come after the collect button was shown above, because RefreshCollectedState hides
    // it again when there is a collection date.
    if (withRewards) {
        RefreshCollectedState(collectedAt);
        if (rewardSpawner) {
            rewardSpawner->SpawnRewards(rewards);
        }
    } else {
        SetShown(alreadyCollectedMessage, false);
    }
    // Without rewards the row was hidden above, so a message that has just an action shows it
    // again; the collect button in it stays hidden.
    if (!actionName.empty()) {
        SetShown(ButtonRow(collectButton), true);
    }
    SetShown(deeplinkActionButton, !actionName.empty());
    // One label serves both buttons; an empty one leaves their texts untouched.
    if (!openButtonLabel.empty()) {
        WriteLabel(deeplinkActionButton, openButtonLabel);
        WriteLabel(collectButton, openButtonLabel);
    }
    UpdateBodySize();
}

void MessageBody::Show() {
    GetObject().SetActive(true);
}

void MessageBody::Hide() {
    GetObject().SetActive(false);
}

// The collect button and the collected note exclude each other: a date shows the note, no date
// shows the button.
void MessageBody::RefreshCollectedState(const std::optional<foundation::DateTime>& collectedAt) {
    SetShown(collectButton, !collectedAt);
    SetShown(alreadyCollectedMessage, collectedAt.has_value());
    if (collectedAt && alreadyCollectedMessage) {
        alreadyCollectedMessage->SetReplacements(
            "collectionDate", core::l10n::CoreExtensionMethods::DateFormatted(*collectedAt), "",
            "");
        alreadyCollectedMessage->SetTranslationSlug("mailbox.collected_date");
    }
}

// Null entries and elements inactive in the hierarchy are skipped: shown elements of 120 and 40
// with a hidden one of 60 give 160. The sum starts from 0 on each call, and the width is kept.
double MessageBody::UpdateBodySize() {
    _totalHeight = 0;
    for (auto* element : contentElements) {
        if (element && element->GetObject().ActiveInHierarchy()) {
            _totalHeight += element->SizeDelta().y;
        }
    }
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetSizeDelta({rect.SizeDelta().x, _totalHeight});
    return _totalHeight;
}

void MessageBody::OnOpenClick() {
    MailboxActionsManager::GetAction(_mobileEmitterType)(_mobileEmitterParams);
}

}  // namespace features::social::Mailbox::Components
