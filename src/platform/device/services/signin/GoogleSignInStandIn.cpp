#include "platform/device/services/signin/GoogleSignInStandIn.h"

namespace platform::device {

void GoogleSignInStandIn::Configure(GoogleSignInConfiguration configuration) {
    ++_configureCalls;
    _configuration = std::move(configuration);
}

void GoogleSignInStandIn::SignIn(std::function<void(const GoogleSignInResult&)> onResult) {
    ++_signInCalls;
    if (!onResult) {
        onResult = [](const GoogleSignInResult&) {};
    }
    std::string refusal;
    if (!_configuration) {
        refusal = "Google sign-in is not configured";
    } else if (_pending) {
        refusal = "Another sign-in is in progress";
    }
    if (!refusal.empty()) {
        _main.Post([onResult = std::move(onResult), refusal] {
            onResult({GoogleSignInStatus::Faulted, std::nullopt, {refusal}});
        });
        return;
    }
    _pending = std::move(onResult);
    RunScript();
}

GoogleUser GoogleSignInStandIn::ScriptedUser() {
    return {"Stand-in Player", "g-10000001", "player@standin.invalid", "standin-google-id-token"};
}

void GoogleSignInStandIn::RunScript() {
    RunSignInScript(
        _script, [this] { CompleteSignIn(ScriptedUser()); }, [this] { CancelSignIn(); },
        [this](std::string error) { FailSignIn({std::move(error)}); });
}

void GoogleSignInStandIn::SignOut() {
    ++_signOuts;
    _user.reset();
}

void GoogleSignInStandIn::Disconnect() {
    ++_disconnects;
    _user.reset();
}

void GoogleSignInStandIn::Answer(GoogleSignInResult result) {
    auto callback = std::exchange(_pending, {});
    _main.Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

bool GoogleSignInStandIn::CompleteSignIn(GoogleUser user) {
    if (!_pending) {
        return false;
    }
    _user = user;
    Answer({GoogleSignInStatus::Success, std::move(user), {}});
    return true;
}

bool GoogleSignInStandIn::CancelSignIn() {
    if (!_pending) {
        return false;
    }
    Answer({GoogleSignInStatus::Canceled, std::nullopt, {}});
    return true;
}

bool GoogleSignInStandIn::FailSignIn(std::vector<std::string> errors) {
    if (!_pending) {
        return false;
    }
    Answer({GoogleSignInStatus::Faulted, std::nullopt, std::move(errors)});
    return true;
}

}  // namespace platform::device
