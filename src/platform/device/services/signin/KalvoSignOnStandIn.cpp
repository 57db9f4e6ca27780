#include "platform/device/services/signin/KalvoSignOnStandIn.h"

#include <utility>

namespace platform::device {

void KalvoSignOnStandIn::SignIn(std::function<void(const KalvoSignOnResult&)> onResult) {
    ++_signInCalls;
    if (!onResult) {
        onResult = [](const KalvoSignOnResult&) {};
    }
    if (_pending) {
        KalvoSignOnResult refusal;
        refusal.error = "Another sign-in is in progress";
        _main.Post([onResult = std::move(onResult), refusal] { onResult(refusal); });
        return;
    }
    _pending = std::move(onResult);
    RunScript();
}

void KalvoSignOnStandIn::RunScript() {
    switch (_script) {
        case SignInScript::Wait:
            break;
        case SignInScript::Succeed:
            CompleteSignIn(std::string(ScriptedToken), std::string(ScriptedUserId));
            break;
        case SignInScript::Cancel:
            CloseSignIn();
            break;
        case SignInScript::Fail:
            FailSignIn(std::string(kScriptedSignInError));
            break;
    }
}

void KalvoSignOnStandIn::Answer(KalvoSignOnResult result) {
    auto callback = std::exchange(_pending, {});
    _main.Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

bool KalvoSignOnStandIn::CompleteSignIn(const std::string& token, const std::string& userId) {
    if (!_pending) {
        return false;
    }
    KalvoSignOnResult result;
    result.status = KalvoSignOnStatus::SignedIn;
    result.accessToken = token;
    result.userId = userId;
    result.termsAccepted = true;
    Answer(std::move(result));
    return true;
}

bool KalvoSignOnStandIn::CloseSignIn() {
    if (!_pending) {
        return false;
    }
    KalvoSignOnResult result;
    result.status = KalvoSignOnStatus::Closed;
    Answer(std::move(result));
    return true;
}

bool KalvoSignOnStandIn::FailSignIn(const std::string& error) {
    if (!_pending) {
        return false;
    }
    KalvoSignOnResult result;
    result.error = error.empty() ? "Unknown error" : error;
    Answer(std::move(result));
    return true;
}

}  // namespace platform::device
