#include "platform/device/services/signin/AppleSignInStandIn.h"

namespace platform::device {

void AppleSignInStandIn::SignIn(std::function<void(const AppleSignInResult&)> onResult) {
    ++_signInCalls;
    if (!onResult) {
        onResult = [](const AppleSignInResult&) {};
    }
    std::string refusal;
    if (!_supported) {
        refusal = "Sign in with Apple is not supported on this device";
    } else if (_pending) {
        refusal = "Another sign-in is in progress";
    }
    if (!refusal.empty()) {
        AppleSignInResult result;
        result.user.error = refusal;
        _main.Post([onResult = std::move(onResult), result] { onResult(result); });
        return;
    }
    _pending = std::move(onResult);
    RunScript();
}

AppleUserInfo AppleSignInStandIn::ScriptedUser() {
    AppleUserInfo user;
    user.userId = "000001.standin.0001";
    user.email = "player@standin.invalid";
    user.displayName = "Stand-in Player";
    user.idToken = "standin-apple-identity-token";
    user.detection = AppleUserDetectionStatus::LikelyReal;
    return user;
}

void AppleSignInStandIn::RunScript() {
    RunSignInScript(
        _script, [this] { CompleteSignIn(ScriptedUser()); }, [this] { CancelSignIn(); },
        [this](std::string error) { FailSignIn(std::move(error)); });
}

void AppleSignInStandIn::GetCredentialState(
    const std::string& userId,
    std::function<void(AppleCredentialState, const std::string& error)> onResult) {
    AppleCredentialState state = AppleCredentialState::NotFound;
    if (_revoked.count(userId) > 0) {
        state = AppleCredentialState::Revoked;
    } else if (_user && _user->userId == userId) {
        state = AppleCredentialState::Authorized;
    }
    _main.Post([onResult = std::move(onResult), state] {
        if (onResult) {
            onResult(state, {});
        }
    });
}

void AppleSignInStandIn::Answer(AppleSignInResult result) {
    auto callback = std::exchange(_pending, {});
    _main.Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

bool AppleSignInStandIn::CompleteSignIn(AppleUserInfo user) {
    if (!_pending) {
        return false;
    }
    user.error.clear();
    _revoked.erase(user.userId);
    _user = user;
    Answer({true, std::move(user)});
    return true;
}

bool AppleSignInStandIn::CancelSignIn() {
    return FailSignIn(kCancelledError);
}

bool AppleSignInStandIn::FailSignIn(const std::string& error) {
    if (!_pending) {
        return false;
    }
    AppleSignInResult result;
    result.user.error = error.empty() ? "Unknown error" : error;
    Answer(std::move(result));
    return true;
}

void AppleSignInStandIn::RevokeCredential(const std::string& userId) {
    _revoked.insert(userId);
    if (_user && _user->userId == userId) {
        _user.reset();
    }
}

}  // namespace platform::device
