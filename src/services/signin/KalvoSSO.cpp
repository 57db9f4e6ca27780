/*
 * Connects the notifications of the sign-on package to the app's log, login callback and reload.
 * The subscriptions and the reload hook are static, so they outlive the KalvoSSO object, which has
 * no data members and can be a local variable. The constructor initialises the package and then
 * renews the subscriptions; Login only opens the popup, and the outcome arrives later through the
 * handlers.
 */
#include "services/signin/KalvoSSO.h"

#include <utility>
#include <vector>

#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Event.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/signin/kalvo/Authentication.h"
#include "services/signin/kalvo/Kalvo.h"

namespace services::signin {

namespace {

using foundation::Log;
namespace Channel = foundation::LogChannel;

// The one set of glue handlers on the package's notifications.
std::vector<platform::engine::Subscription>& GlueSubscriptions() {
    static std::vector<platform::engine::Subscription> subscriptions;
    return subscriptions;
}

KalvoSSO::ReloadHook& Reload() {
    static KalvoSSO::ReloadHook hook;
    return hook;
}

std::string YesNo(bool value) {
    return value ? "True" : "False";
}

frameworks::RuntimeFrameworkSettings Settings() {
    // Without a settings source the package is initialised with default settings.
    const auto& source = frameworks::FrameworkManager::Services().frameworkSettings;
    return source ? source() : frameworks::RuntimeFrameworkSettings{};
}

}  // namespace

KalvoSSO::KalvoSSO(Callback callback) {
    kalvo::Kalvo::DebugMode = true;
    const auto settings = Settings();
    kalvo::Kalvo::Init(settings.kalvoClientId, settings.kalvoEndpoint, settings.kalvoRedirectUrl);
    // Init has to run first, because the subscriptions below hang on the package's Auth object.
    auto* auth = kalvo::Kalvo::Auth();
    auto& subscriptions = GlueSubscriptions();
    // The old handlers go before the new ones are added; otherwise each new KalvoSSO would add a
    // set, and one success would run several callbacks.
    subscriptions.clear();
    subscriptions.push_back(auth->SignInShown.SubscribeScoped(
        [] { Log::Print("SignIn overlay visible", Channel::Sso); }));
    subscriptions.push_back(auth->SignInRemoved.SubscribeScoped(
        [] { Log::Print("SignIn overlay closed", Channel::Sso); }));
    subscriptions.push_back(auth->SignInSucceeded.SubscribeScoped(
        [callback = std::move(callback)](const kalvo::KalvoUser& user) {
            Log::Print("Kalvo SignIn succeeded: user " + user.Id() + " newsletter: " +
                           YesNo(user.NewsletterAccepted) + " terms: " + YesNo(user.TermsAccepted),
                       Channel::Sso);
            if (callback) {
                callback({{"token", user.AccessToken}});
            }
        }));
    subscriptions.push_back(auth->SignInFailed.SubscribeScoped([](const std::string& error) {
        Log::Warning("Kalvo SignIn failed: " + error, Channel::Sso);
        // Looked up when the failure arrives, not when subscribing, so a hook set after
        // construction still counts.
        if (const auto& hook = Reload()) {
            hook(std::string(ProblemReason));
            return;
        }
        Log::Warning("No app reload installed; not reloading: " + std::string(ProblemReason),
                     Channel::Sso);
    }));
}

void KalvoSSO::Login() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(PopupAddress));
        return;
    }
    Log::Error("Kalvo SignIn: no scenes to show the sign-in popup", Channel::Sso);
}

void KalvoSSO::Logout() {
    // Without an Auth object there is nothing to clear or sign out, and the call does nothing.
    if (auto* auth = kalvo::Kalvo::Auth()) {
        auth->ClearSignInCache();
        auth->Logout();
    }
}

void KalvoSSO::SetReloadHook(ReloadHook hook) {
    // An empty hook takes the reload away again; a failure then only logs.
    Reload() = std::move(hook);
}

const KalvoSSO::ReloadHook& KalvoSSO::GetReloadHook() {
    return Reload();
}

}  // namespace services::signin
