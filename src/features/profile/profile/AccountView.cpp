/*
 * Fills the account tab from the server's data and sends password changes. UpdateView writes a
 * DataResponse into the fields and blanks the passwords, typing in a password field re-evaluates
 * the submit button, and a tap sends the three texts, whose answer comes back as field colours and
 * a toast. Callbacks that outlive the call hold a Ref to the view and test it first, because the
 * view can be gone by then.
 */
#include "features/profile/profile/AccountView.h"

#include <utility>

#include "core/config/Config.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/ToastMessage.h"
#include "features/profile/profile/UpdateManager.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "ui/DefaultButton.h"

namespace features::profile::ProfileV2 {

namespace {

// An unset field reads as empty text, so IsPasswordValid stays false while one of the three fields
// is missing from the scene.
std::string TextOf(const platform::engine::Ref<ProfileTextField>& field) {
    auto* f = field.Get();
    return f ? f->Text() : std::string();
}

// Without a running config this is false, and the linked-account text falls back to Facebook or
// Google.
bool IsGroupEdition() {
    auto* config = core::Configuration::Config::Running();
    return config && core::Configuration::Config::GetBundleNameFromBundleId(
                         config->AppBundleId()) == core::Configuration::BundleName::Kalvo;
}

}  // namespace

std::string AccountView::CurrentPassword() const {
    return TextOf(passwordCurrentField);
}
std::string AccountView::NewPassword() const {
    return TextOf(passwordNewField);
}
std::string AccountView::RepeatedPassword() const {
    return TextOf(passwordRepeatField);
}

// Tests for text only. Whether the new and the repeated password match is not compared here; both
// are sent and the answer decides.
bool AccountView::IsPasswordValid() const {
    return !CurrentPassword().empty() && !NewPassword().empty() && !RepeatedPassword().empty();
}

// The edition wins over the Facebook link: (true, true) gives "Kalvo, Single Sign-On", (false,
// true) gives Facebook and (false, false) gives Google.
std::string AccountView::LinkedAccountText(bool groupEdition, bool facebookConnected) {
    const char* provider = groupEdition ? "Kalvo" : facebookConnected ? "Facebook" : "Google";
    return std::string(provider) + ", Single Sign-On";
}

// Walks pointers to the members, so no Ref is copied, in the order current, new, repeated. Unset
// fields are skipped.
void AccountView::ForEachPasswordField(const std::function<void(ProfileTextField&)>& action) const {
    for (const auto* field : {&passwordCurrentField, &passwordNewField, &passwordRepeatField}) {
        if (auto* f = field->Get()) {
            action(*f);
        }
    }
}

void AccountView::Initialize(const ViewTransitionData& transitionData) {
    View::Initialize(transitionData);
    const platform::engine::Ref<AccountView> self(this);
    if (auto* button = submitButton.Get()) {
        _submit = button->Clicked.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->OnTapSubmitPassword();
            }
        });
    }
    ForEachPasswordField([&](ProfileTextField& field) {
        if (auto* input = field.InputField()) {
            _passwordChanges.push_back(input->OnValueChanged.SubscribeScoped([self](const auto&) {
                if (auto* view = self.Get()) {
                    view->UpdateSubmitStatus();
                }
            }));
        }
    });
    // No change event has fired yet, so the button's first state has to be set by hand.
    UpdateSubmitStatus();
}

void AccountView::UpdateSubmitStatus() {
    if (auto* button = submitButton.Get()) {
        button->SetDisabled(!IsPasswordValid());
    }
}

void AccountView::Show(int lastOrder, std::function<void()> onShown) {
    View::Show(lastOrder, std::move(onShown));
    UpdateSubmitStatus();
}

void AccountView::UpdateView(const DataResponse& data) {
    View::UpdateView(data);
    auto* manager = core::data::DataManager::Running();
    if (manager) {
        manager->User().UpdateUsername(data.Data.Name);
    }
    if (auto* field = usernameField.Get()) {
        field->UpdateField(*this, data.Data.Name, data.UsernameChangeAllowed);
    }
    if (auto* field = emailField.Get()) {
        field->UpdateField(*this, data.Data.Email, false);
    }
    // A refresh discards typed passwords, including one caused by saving another field, which is
    // why the submit button is recomputed at the end.
    ForEachPasswordField([this](ProfileTextField& field) { field.UpdateField(*this, "", true); });
    if (auto* field = linkedAccountField.Get()) {
        // True only when a manager exists, so the branch below can use it without a second null
        // test. Without a manager the row is hidden.
        const bool sso = manager && manager->User().IsSsoUser();
        field->GetObject().SetActive(sso);
        if (sso) {
            field->UpdateField(*this, "", false);
            field->UpdateValue(
                LinkedAccountText(IsGroupEdition(), manager->User().IsFacebookConnected()));
        }
    }
    UpdateSubmitStatus();
}

void AccountView::OnTapSubmitPassword() {
    // The method is public and can be reached without the button, so the greyed state alone does
    // not guard the request.
    if (!IsPasswordValid()) {
        return;
    }
    const platform::engine::Ref<AccountView> self(this);
    UpdateManager::SendUpdatePasswordRequest(
        CurrentPassword(), NewPassword(), RepeatedPassword(), type,
        [self](const PasswordResponseInfo& info) {
            auto* view = self.Get();
            if (!view) {
                return;
            }
            // Exactly one of the two lists must hold something. Both filled or both empty counts
            // as undefined: it is logged, and neither the fields nor the toast change.
            const bool hasSuccess = !info.Successes.empty();
            const bool hasError = !info.Errors.empty();
            if (hasSuccess && !hasError) {
                view->ShowPasswordToast(info.Successes.front().Message, false, {});
            } else if (hasError && !hasSuccess) {
                view->ShowPasswordToast(info.Errors.front().Message, true, {});
            } else {
                foundation::Log::Error(std::string("Undefined password error: hasSuccess: ") +
                                           (hasSuccess ? "True" : "False") +
                                           ", hasError: " + (hasError ? "True" : "False"),
                                       LogChannelName);
            }
        })
        .Forget(LogChannelName);
}

// Colours the fields first, so the result shows even without a toast. In that case the method ends
// there and onHidden is not called.
void AccountView::ShowPasswordToast(const std::string& message, bool error,
                                    std::function<void()> onHidden) {
    ForEachPasswordField([error](ProfileTextField& field) {
        if (error) {
            field.SetAsErrorAppearance();
        } else {
            field.SetAsValidAppearance();
        }
    });
    auto* toast = ProfileScene::ToastMessage();
    if (!toast) {
        return;
    }
    const platform::engine::Ref<AccountView> self(this);
    toast->Show(message, error, [self, onHidden = std::move(onHidden)] {
        // Settings and view are looked up again when the toast hides, since either may have gone
        // meanwhile. onHidden still runs then, as it does not depend on the view.
        const auto* settings = ProfileScene::Settings();
        auto* view = self.Get();
        if (view && settings && settings->resetFieldAppearanceAfterToast) {
            view->ForEachPasswordField(
                [](ProfileTextField& field) { field.SetDefaultAppearance(); });
        }
        if (onHidden) {
            onHidden();
        }
    });
}

void AccountView::OnDestroy() {
    _submit.Reset();
    _passwordChanges.clear();
    View::OnDestroy();
}

}  // namespace features::profile::ProfileV2
