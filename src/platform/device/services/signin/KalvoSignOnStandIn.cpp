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
    RunSignInScript(
        _script,
        [this] { CompleteSignIn(std::string(ScriptedToken), std::string(ScriptedUserId)); },
        [this] { CloseSignIn(); }, [this](std::string error) { FailSignIn(std::move(error)); });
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
