#include "platform/device/services/signin/FacebookStandIn.h"

namespace platform::device {

void FacebookStandIn::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    ++_initCalls;
    _onHide = std::move(onHide);
    _main.Post([this, onInitComplete = std::move(onInitComplete)] {
        _initialized = _initialized || _initSucceeds;
        if (onInitComplete) {
            onInitComplete();
        }
    });
}

void FacebookStandIn::LogInWithReadPermissions(
    std::vector<std::string> permissions,
    std::function<void(const FacebookLoginResult&)> onResult) {
    _requests.push_back(permissions);
    std::string refusal;
    if (!_initialized) {
        refusal = "The Facebook SDK is not initialised";
    } else if (_pending) {
        refusal = "Another sign-in is in progress";
    }
    if (!refusal.empty()) {
        _main.Post([onResult = std::move(onResult), refusal] {
            if (onResult) {
                onResult({false, refusal, std::nullopt});
            }
        });
        return;
    }
    _pending = onResult ? std::move(onResult) : [](const FacebookLoginResult&) {};
    _pendingPermissions = std::move(permissions);
    RunScript();
}

void FacebookStandIn::RunScript() {
    RunSignInScript(
        _script,
        [this] { CompleteSignIn(std::string(ScriptedToken), std::string(ScriptedUserId)); },
        [this] { CancelSignIn(); }, [this](std::string error) { FailSignIn(std::move(error)); });
}

void FacebookStandIn::LogOut() {
    ++_logOuts;
    _token.reset();
}

void FacebookStandIn::Answer(FacebookLoginResult result) {
    auto callback = std::exchange(_pending, {});
    _main.Post([callback = std::move(callback), result = std::move(result)] { callback(result); });
}

bool FacebookStandIn::CompleteSignIn(const std::string& token, const std::string& userId) {
    if (!_pending) {
        return false;
    }
    FacebookAccessToken accessToken{token, userId, _pendingPermissions};
    _token = accessToken;
    Answer({false, {}, std::move(accessToken)});
    return true;
}

bool FacebookStandIn::CancelSignIn() {
    if (!_pending) {
        return false;
    }
    Answer({true, {}, std::nullopt});
    return true;
}

bool FacebookStandIn::FailSignIn(const std::string& error) {
    if (!_pending) {
        return false;
    }
    Answer({false, error.empty() ? "Unknown error" : error, std::nullopt});
    return true;
}

void FacebookStandIn::SimulateHide(bool shown) {
    _main.Post([this, shown] {
        if (_onHide) {
            _onHide(shown);
        }
    });
}

}  // namespace platform::device
