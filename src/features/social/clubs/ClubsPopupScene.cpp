/*
 * Fills the popup scene from one PopupData and routes its buttons to that data's callbacks.
 * Initialize stores a copy before ConstructPopup runs, because SetMessage and the click handlers
 * read the stored copy. ConstructPopup then sets the type, texts, buttons and an optional card. A
 * notification closes itself after a delay, while an action popup waits for a click.
 */
#include "features/social/clubs/ClubsPopupScene.h"

#include <string>

#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/MemberCard.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"

namespace features::social::Clubs {

namespace {

// An empty slug leaves the label's text as the scene has it, while the button is still shown.
void ShowButton(ui::DefaultButton* button, ui::LocalizedText* label, const std::string& slug) {
    if (button) {
        button->GetObject().SetActive(true);
    }
    if (label && !slug.empty()) {
        label->SetTranslationSlug(slug);
    }
}

}  // namespace

void ClubsPopupScene::Initialize(const core::scenes::SceneParameter& parameter) {
    PopupLayouts::PopupData data;
    // Without usable data there is nothing to build, so the scene closes at once and _popupData
    // stays unset, which is why the click handlers test it.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "popupData", data)) {
        foundation::Log::Error(
            "No \"popupData\" assigned, you must define the PopupData and send it as a "
            "Parameter!",
            LogChannelName);
        CloseScene();
        return;
    }
    _popupData = std::move(data);
    ConstructPopup(*_popupData);
}

void ClubsPopupScene::OnDestroy() {
    // The wait icon's turn loops without end, so it has to be stopped before the scene's objects
    // go away.
    _turn.Kill();
    SceneController::OnDestroy();
}

void ClubsPopupScene::SetPopupType(Clubs::PopupType type) {
    ui::SetShown(actionPopup, type == Clubs::PopupType::Action);
    ui::SetShown(notificationPopup, type == Clubs::PopupType::Notification);
}

void ClubsPopupScene::SetMessage(const std::string& message) {
    // The target text depends on the stored data, not on an argument; with no data stored, the
    // message goes to the notification text.
    const bool action = _popupData && _popupData->PopupType == Clubs::PopupType::Action;
    if (auto* text = action ? actionMessage : notificationMessage) {
        text->SetText(message);
    }
}

void ClubsPopupScene::SetNotificationType(Clubs::NotificationType type) {
    if (!notificationTypeIcon) {
        return;
    }
    switch (type) {
        case Clubs::NotificationType::Positive:
            notificationTypeIcon->SetAddress("clubs/popups/positive");
            break;
        case Clubs::NotificationType::Negative:
            notificationTypeIcon->SetAddress("clubs/popups/negative");
            break;
        case Clubs::NotificationType::Wait:
            notificationTypeIcon->SetAddress("clubs/popups/wait");
            // A running turn is stopped first, so that a repeated Wait does not leave two endless
            // turns on the same icon.
            _turn.Kill();
            // One loop is a full turn of -360 degrees, which ends at the angle it began from, so
            // the restart is not visible. The linear ease keeps the speed even across that seam.
            _turn = platform::tween::Rotate(notificationTypeIcon->GetObject().GetTransform(),
                                            {0, 0, -360}, WaitTurnSeconds,
                                            platform::tween::RotateMode::Beyond360)
                        .SetEase(platform::tween::Ease::Linear)
                        .SetLoops(-1, platform::tween::LoopType::Restart);
            break;
    }
}

void ClubsPopupScene::ConstructPopup(const PopupLayouts::PopupData& data) {
    // A direct call without Initialize stores the data here, before SetMessage needs it to choose
    // its text.
    if (!_popupData) {
        _popupData = data;
    }
    SetPopupType(data.PopupType);
    SetMessage(data.Message);
    SetNotificationType(data.NotificationType);
    if (actionTitle) {
        actionTitle->SetTranslationSlug(data.TitleSlug);
    }
    // Each control is shown only if its callback exists; without one, this method leaves it as the
    // scene has it.
    if (data.ConfirmCallback) {
        ShowButton(confirmButton, confirmButtonText, data.ConfirmButtonTranslationSlug);
    }
    if (data.DeclineCallback) {
        ShowButton(declineButton, declineButtonText, data.DeclineButtonTranslationSlug);
    }
    if (data.CheckboxCallback) {
        ui::SetShown(checkboxField, true);
        if (checkboxText && !data.CheckboxTranslationSlug.empty()) {
            checkboxText->SetTranslationSlug(data.CheckboxTranslationSlug);
        }
    }
    // The two cards share one holder and only one is made: the club card wins when both are given
    // and its prefab is set.
    if (data.ClubCard && clubPrefab && cardHolder) {
        auto& card = platform::engine::Instantiate(clubPrefab, "ClubCard", cardHolder);
        if (auto* view = card.GetComponent<ClubCard>()) {
            view->SetClub(data.ClubCard);
        }
    } else if (data.UserCard && memberPrefab && cardHolder) {
        auto& card = platform::engine::Instantiate(memberPrefab, "MemberCard", cardHolder);
        if (auto* view = card.GetComponent<MemberCard>()) {
            view->SetMember(data.UserCard);
        }
    }
    if (data.PopupType == Clubs::PopupType::Notification) {
        foundation::ExtensionMethods::DelayAction(
            *this, [this] { CloseScene(); }, NotificationSeconds);
    }
}

void ClubsPopupScene::ScreenClicked() {
    // Data that disallows this makes a click on the screen do nothing, so the player has to use a
    // button.
    if (_popupData && _popupData->AllowNonCallbackClosing) {
        CloseScene();
    }
}

void ClubsPopupScene::ConfirmClicked() {
    if (_popupData && _popupData->ConfirmCallback) {
        // The callback is copied before the call, so the running function stays alive even if it
        // replaces or clears _popupData.
        const auto action = _popupData->ConfirmCallback;
        action();
    }
    // Closing comes after the callback and also happens when there is none.
    CloseScene();
}

void ClubsPopupScene::DeclineClicked() {
    if (_popupData && _popupData->DeclineCallback) {
        // Copied for the same reason as in ConfirmClicked, and run before the scene closes.
        const auto action = _popupData->DeclineCallback;
        action();
    }
    CloseScene();
}

void ClubsPopupScene::CheckboxChanged(bool on) {
    if (_popupData && _popupData->CheckboxCallback) {
        // A toggle leaves the popup open, so this callback may run several times before a button
        // is pressed.
        _popupData->CheckboxCallback(on);
    }
}

}  // namespace features::social::Clubs
