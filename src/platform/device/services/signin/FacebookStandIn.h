#pragma once
// FacebookStandIn: a Facebook sign-in service that talks to nobody. Initialisation answers in
// the next frame (successfully unless SetInitSucceeds(false)); a sign-in waits until the test
// answers it with CompleteSignIn, CancelSignIn or FailSignIn, and the answer reaches the caller
// in the next frame.
//
//   FacebookStandIn facebook(loop);
//   facebook.LogInWithReadPermissions({"public_profile", "email"}, onResult);
//   facebook.CompleteSignIn("EAAB-token", "10001");   // next frame: onResult with the token
//
// A sign-in asked for before initialisation, or while another one waits, fails at once (in the
// next frame) with an error text. A successful sign-in becomes the current token until LogOut.
//
// Rules: main thread only; the loop must outlive the stand-in.

#include "platform/device/services/internal/MainThread.h"
#include "platform/device/services/signin/IFacebookService.h"
#include "platform/device/services/signin/SignInScript.h"

namespace platform::device {

class FacebookStandIn final : public IFacebookService {
public:
    explicit FacebookStandIn(engine::Loop& loop) : _main(loop) {}

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool shown)> onHide) override;
    void ActivateApp() override { ++_activations; }
    void LogInWithReadPermissions(
        std::vector<std::string> permissions,
        std::function<void(const FacebookLoginResult&)> onResult) override;
    bool IsLoggedIn() const override { return _token.has_value(); }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return _token; }
    void LogOut() override;

    // --- The test's side
    static constexpr std::string_view ScriptedToken = "EAAB-standin-access-token";
    static constexpr std::string_view ScriptedUserId = "10000001";
    void SetScript(SignInScript script) { _script = script; }
    void SetInitSucceeds(bool succeeds) { _initSucceeds = succeeds; }
    // A user who signed in during an earlier run.
    void SetSignedInUser(FacebookAccessToken token) { _token = std::move(token); }
    bool IsSignInWaiting() const { return static_cast<bool>(_pending); }
    // False when no sign-in waits.
    bool CompleteSignIn(const std::string& token, const std::string& userId);
    bool CancelSignIn();
    bool FailSignIn(const std::string& error);
    // The service's own screens cover (true) or uncover the app.
    void SimulateHide(bool shown);

    // --- What it was asked
    int InitCalls() const { return _initCalls; }
    int Activations() const { return _activations; }
    int LogOuts() const { return _logOuts; }
    const std::vector<std::vector<std::string>>& SignInRequests() const { return _requests; }

private:
    void Answer(FacebookLoginResult result);
    void RunScript();

    internal::MainThread _main;
    SignInScript _script = SignInScript::Wait;
    bool _initSucceeds = true;
    bool _initialized = false;
    int _initCalls = 0;
    int _activations = 0;
    int _logOuts = 0;
    std::function<void(bool)> _onHide;
    std::optional<FacebookAccessToken> _token;
    std::function<void(const FacebookLoginResult&)> _pending;
    std::vector<std::string> _pendingPermissions;
    std::vector<std::vector<std::string>> _requests;
};

}  // namespace platform::device
