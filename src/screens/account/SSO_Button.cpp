/*
 * Connects a provider button to the session and settles its visibility in two stages. Waking
 * subscribes to the click and sets the object active or not by edition and available provider;
 * enabling can then only hide it again by the feature switch. A click either links the provider to
 * the player or switches the account, and an error comes back through OnSignInFailed as an event.
 */
#include "screens/account/SSO_Button.h"

#include "core/app/Session.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "screens/account/LoginFeature.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/signin/FacebookSignIn.h"
#include "services/signin/GoogleSignIn.h"
#include "services/signin/KalvoSignIn.h"

namespace screens::account {

namespace {

using Kind = core::app::SignInProviderKind;

// Shown when the button wakes, before the remote switches.
bool ShownOnWake(Kind provider) {
    const bool group = SSO_Button::IsGroupEdition();
    const auto& frameworks = services::frameworks::FrameworkManager::Instance();
    switch (provider) {
        case Kind::Facebook:
            return !group && frameworks.Facebook();
        case Kind::Google:
            // The null test has to stand before the platform test, which goes through the pointer.
            return !group && frameworks.Google() && frameworks.Google()->AllowedOnPlatform();
        case Kind::Apple:
            return false;
        case Kind::Kalvo:
            return group && frameworks.Kalvo();
        case Kind::Other:
            return false;
    }
    return false;
}

// The login feature's switch of the provider; true without the feature or a switch.
bool Switched(Kind provider) {
    const auto* feature = Login::Feature::Instance();
    if (!feature) {
        return true;
    }
    switch (provider) {
        case Kind::Facebook:
            return feature->SSO_FacebookEnabled();
        case Kind::Google:
            return feature->SSO_GoogleEnabled();
        case Kind::Apple:
            return feature->SSO_AppleEnabled();
        // OnEnable does not ask here for the group button; it tests the edition instead.
        case Kind::Kalvo:
        case Kind::Other:
            return true;
    }
    return true;
}

}  // namespace

bool SSO_Button::IsGroupEdition() {
    using core::Configuration::Config;
    return Config::GetBundleNameFromBundleId(core::app::Device::ApplicationIdentifier()) ==
           core::Configuration::BundleName::Kalvo;
}

void SSO_Button::Awake() {
    if (auto* button = GetObject().GetComponent<platform::ui::Button>()) {
        platform::engine::Ref<SSO_Button> self(this);
        // The subscription is kept in a member, so it lasts as long as the component holds it.
        _click = button->OnClick.SubscribeScoped([self] {
            if (auto* shown = self.Get()) {
                shown->OnClick();
            }
        });
    }
    GetObject().SetActive(ShownOnWake(_provider));
}

// Hides but never shows: once switched off, the object stays inactive until something else
// activates it, and this test then runs again.
void SSO_Button::OnEnable() {
    const bool shown = _provider == Kind::Kalvo ? IsGroupEdition() : Switched(_provider);
    if (!shown) {
        GetObject().SetActive(false);
    }
}

void SSO_Button::OnClick() {
    auto* session = core::app::Session::Current();
    if (!session) {
        foundation::Log::Error("SSO_Button: no session for the provider login",
                               foundation::LogChannel::Login);
        return;
    }
    // The answer may arrive after the button is gone, so the error handler looks it up through a
    // handle.
    platform::engine::Ref<SSO_Button> self(this);
    auto onError = [self](const core::network::RequestError& error) {
        if (auto* button = self.Get()) {
            button->OnSignInFailed(error);
        }
    };
    // The group button falls through to the account switch even with Connect set. The return keeps
    // the two paths apart, which matters because each of them moves the error handler away.
    if (connectMethod == ConnectMethod::Connect && _provider != Kind::Kalvo) {
        session->ConnectWith(_provider, std::move(onError), true);
        return;
    }
    session->SwitchUserWith(_provider, std::move(onError));
}

void SSO_Button::OnSignInFailed(const core::network::RequestError& error) {
    SignInFailed.Raise(error);
}

}  // namespace screens::account
