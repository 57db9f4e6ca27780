#pragma once
// Login::Feature: the login feature, a child of the root object. It logs a player in by a
// direct-login hash that arrives as the deep-link parameter "dl", and holds the remote
// switches of the login popup's provider buttons.
//
//   casino://open?dl=<hash>   ->   DirectLogin(<hash>)   ->   "userLogin" -> app reload
//
// When the feature initialises it subscribes to DeepLinkManager::DeepLinkActivated and acts
// only on the key "dl"; destroying it unsubscribes. DirectLogin sends DirectLoginRequest with
// the hash; the live session stores its answer, and success reloads the app with the reason
// "SwitchUser Feature, login success." (through LoginScene::ReloadApp); a failure logs the
// error "Direct login failed: " with the error's message. The hash is a sign-in credential:
// it never reaches a log line.
//
// Rules: main thread only. An answer that arrives after the feature is gone (a reload) does
// nothing.

#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace screens::account::Login {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view DirectLoginKey = "dl";
    static constexpr std::string_view LoginSuccessReason = "SwitchUser Feature, login success.";

    // The deep-link listener: "dl" starts a direct login with the value.
    void OnDeepLinkActivated(const std::string& key, const std::string& value);
    void DirectLogin(const std::string& hash);

    // The provider buttons' remote switches, "features" / the feature's name / "sso_<provider>";
    // true when absent.
    bool SSO_FacebookEnabled() const { return Switch("sso_facebook"); }
    bool SSO_GoogleEnabled() const { return Switch("sso_google"); }
    bool SSO_AppleEnabled() const { return Switch("sso_apple"); }

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    bool Switch(const char* key) const;

    platform::engine::Subscription _deepLink;
};

}  // namespace screens::account::Login
