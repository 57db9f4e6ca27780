#pragma once
// AccountView: the account tab (namespace features::profile::ProfileV2): the user name and the
// e-mail as fields that save themselves through the update manager, the password change (three
// fields and a submit button, judged by the backend) and, for single-sign-on players, the
// account the login is linked to.
//
// The submit button is greyed unless all three password fields hold text; a submit sends
// the three texts, and the answer's first success or error message shows in the toast. Every
// refresh of the tab (the first load, each update of one of its fields) clears the password
// fields and hands the user name to the user data.
//
// Linked account: "<provider>, Single Sign-On", where the provider is "Kalvo" in the group's own
// edition (the build's bundle id of BundleName::Kalvo), else "Facebook" for a connected
// Facebook account, else "Google".
//
// Rules: main thread only.

#include <functional>
#include <string>

#include "features/profile/profile/View.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class DefaultButton;
}

namespace features::profile::ProfileV2 {

class ProfileTextField;

class AccountView : public View {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::DefaultButton> submitButton;
    platform::engine::Ref<ProfileTextField> usernameField;
    platform::engine::Ref<ProfileTextField> emailField;
    platform::engine::Ref<ProfileTextField> passwordCurrentField;
    platform::engine::Ref<ProfileTextField> passwordNewField;
    platform::engine::Ref<ProfileTextField> passwordRepeatField;
    platform::engine::Ref<ProfileTextField> linkedAccountField;

    std::string CurrentPassword() const;
    std::string NewPassword() const;
    std::string RepeatedPassword() const;
    bool IsPasswordValid() const;

    void Initialize(const ViewTransitionData& transitionData) override;
    void UpdateView(const DataResponse& data) override;
    void Show(int lastOrder, std::function<void()> onShown) override;

    void UpdateSubmitStatus();
    void OnTapSubmitPassword();
    void ShowPasswordToast(const std::string& message, bool error, std::function<void()> onHidden);

    // The linked-account text for an edition and a Facebook link.
    static std::string LinkedAccountText(bool groupEdition, bool facebookConnected);

protected:
    void OnDestroy() override;

private:
    void ForEachPasswordField(const std::function<void(ProfileTextField&)>& action) const;

    platform::engine::Subscription _submit;
    std::vector<platform::engine::Subscription> _passwordChanges;
};

}  // namespace features::profile::ProfileV2
