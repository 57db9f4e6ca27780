/*
 * Runs one popup through a small state machine: the scene parameter picks the starting action, the
 * action picks the texts, and the button handler branches on the same action. Deletion and its
 * revocation are asynchronous requests whose callbacks look the popup up again before touching it.
 * Only a successful deletion changes the action afterwards, to CloseApp, which also blocks close
 * requests. The countdown rewrites the popup text from a kept template, so the text must be set
 * before the first step runs.
 */
#include "screens/account/DeleteAccountScene.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/AccountRequests.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "screens/account/AccountLogChannel.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace screens::account {

namespace {

// The hook is a function-local static, built on first use and shared by all instances, so it can
// be installed before any popup exists.
DeleteAccountScene::QuitHook& Quit() {
    static DeleteAccountScene::QuitHook hook;
    return hook;
}

// Falls back to the slug itself when no localization manager is running.
std::string Translate(const std::string& slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug) : slug;
}

// Clamps before formatting: a purge date 60 seconds in the past gives -60, which is shown as a
// span of zero.
std::string SpanText(std::chrono::seconds span) {
    return core::l10n::CoreExtensionMethods::Formatted(
        std::chrono::duration_cast<core::l10n::CoreExtensionMethods::TimeSpan>(
            std::max(span, std::chrono::seconds(0))));
}

}  // namespace

void DeleteAccountScene::SetQuitHook(QuitHook hook) {
    Quit() = std::move(hook);
}

const DeleteAccountScene::QuitHook& DeleteAccountScene::GetQuitHook() {
    return Quit();
}

void DeleteAccountScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // Only the presence of a key counts; its value is not read.
    _action = parameter.ContainsKey("revisit")  ? PopupAction::Revisit
              : parameter.ContainsKey("revoke") ? PopupAction::Revoke
                                                : PopupAction::Delete;
    SetupPopup();
}

void DeleteAccountScene::SetupPopup() {
    auto* text = popupText.Get();
    auto* button = buttonText.Get();
    // With either label missing no text is set and no countdown starts, but the action is already
    // chosen, so ButtonClicked still works.
    if (!text || !button) {
        return;
    }
    switch (_action) {
        case PopupAction::Delete: {
            const auto* data = core::data::DataManager::Running();
            // Without a data manager the grace period is 604800 seconds, which is 7 days.
            const auto grace =
                data ? data->RemoteConfig().UserDeleteTime() : std::chrono::seconds(604800);
            text->SetTranslationSlug("delete_account.really_delete");
            text->AddReplacement("time", SpanText(grace));
            button->SetTranslationSlug("delete_account.delete_btn");
            // Returns instead of breaking, because the lines after the switch belong to Revoke and
            // Revisit: a deletion not yet requested has no date to count down to.
            return;
        }
        case PopupAction::Revoke:
            text->SetTranslationSlug("delete_account.delete_time");
            break;
        case PopupAction::Revisit:
            text->SetTranslationSlug("");
            // Two translations are joined here, so the result is set as plain text rather than
            // through a single slug. CountdownStep later reads it back from the label as its
            // template.
            text->SetText(Translate("delete_account.see_you") + "\n\n" +
                          Translate("delete_account.delete_reset"));
            break;
        case PopupAction::CloseApp:
            return;
    }
    button->SetTranslationSlug("delete_account.cancel_del_btn");
    StartCountdown();
}

void DeleteAccountScene::ButtonClicked() {
    switch (_action) {
        case PopupAction::Delete:
            DeleteAccount();
            break;
        case PopupAction::Revoke:
        case PopupAction::Revisit:
            RevokeDeletion();
            break;
        case PopupAction::CloseApp:
            if (const auto& quit = Quit()) {
                quit();
            } else {
                foundation::Log::Warning("No quit hook: the app keeps running",
                                         std::string(LogChannelName));
            }
            break;
    }
}

void DeleteAccountScene::DeleteAccount() {
    // The callback may run after the popup is gone, so it captures a Ref and tests it instead of
    // holding a raw pointer.
    const platform::engine::Ref<DeleteAccountScene> alive(*this);
    auto request = std::make_shared<core::network::UserDeleteAccountRequest>();
    request->Request([alive](const auto&) {
        auto* popup = alive.Get();
        if (!popup) {
            return;
        }
        foundation::Log::Print("Account deletion scheduled.", std::string(LogChannelName));
        // From here on the button quits the app and OnRequestCloseScene ignores requests. The
        // controls below are optional, and a missing one does not stop the rest.
        popup->_action = PopupAction::CloseApp;
        if (auto* close = popup->closeButton.Get()) {
            close->SetActive(false);
        }
        if (auto* background = popup->backgroundCloseButton.Get()) {
            background->interactable = false;
        }
        if (auto* text = popup->popupText.Get()) {
            text->SetTranslationSlug("delete_account.delete_confirm");
        }
        if (auto* button = popup->buttonText.Get()) {
            button->SetTranslationSlug("delete_account.close_app");
        }
        // The Delete setup never started the countdown, so the guard in StartCountdown still lets
        // this call through. It comes after the new slug is set because the first step takes the
        // label's text as the template.
        popup->StartCountdown();
    });
}

void DeleteAccountScene::RevokeDeletion() {
    const platform::engine::Ref<DeleteAccountScene> alive(*this);
    auto request = std::make_shared<core::network::UserCancelDeleteAccountRequest>();
    request->Request([alive](const auto&) {
        foundation::Log::Print("Account deletion revoked.", std::string(LogChannelName));
        // The log line above is written even if the popup has gone; only closing needs it alive.
        if (auto* popup = alive.Get()) {
            popup->CloseScene();
        }
    });
}

void DeleteAccountScene::OnRequestCloseScene() {
    // Once the deletion is scheduled a close request is swallowed, leaving the popup up until the
    // app quits.
    if (_action == PopupAction::CloseApp) {
        return;
    }
    SceneController::OnRequestCloseScene();
}

void DeleteAccountScene::StartCountdown() {
    // The flag is never reset, so one instance schedules the repeating step at most once.
    if (_countdownStarted) {
        return;
    }
    _countdownStarted = true;
    _keptText.clear();
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "countdown", foundation::Action(this, &DeleteAccountScene::CountdownStep), 1.0, -1,
        true);
}

void DeleteAccountScene::CountdownStep() {
    auto* text = popupText.Get();
    const auto* data = core::data::DataManager::Running();
    if (!text || !data) {
        return;
    }
    // Keeps the text with its placeholder before SetText overwrites it. Without this copy the
    // second step would find no placeholder left, and the time would freeze.
    if (_keptText.empty()) {
        _keptText = text->Text();
    }
    // The date is read again on each step. While it is 0 the text stays untouched, and a date that
    // arrives later is picked up by the next step.
    const auto purge = data->User().PurgeDateTimestamp();
    if (purge == 0) {
        return;
    }
    const auto left = std::chrono::seconds(
        purge - foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime()));
    std::string shown = _keptText;
    // Replaces each occurrence and resumes behind the inserted span. In "in {{time}}." the match
    // is at 3; a span of 5 characters moves the search on to 8, so inserted text is never searched
    // again.
    for (auto at = shown.find(TimePlaceholder); at != std::string::npos;
         at = shown.find(TimePlaceholder, at)) {
        const std::string span = SpanText(left);
        shown.replace(at, TimePlaceholder.size(), span);
        at += span.size();
    }
    text->SetText(shown);
}

}  // namespace screens::account
