#pragma once
// GoogleSignInStandIn: a Google sign-in service that talks to nobody. A sign-in waits until
// the test answers it (CompleteSignIn, CancelSignIn, FailSignIn); the answer reaches the caller
// in the next frame. A sign-in before Configure, or while another waits, is Faulted with an
// error text. A successful sign-in is the current user until SignOut or Disconnect. With a
// script (SetScript) every later sign-in is answered at once, as ScriptedUser(), a cancel or a
// failure.
//
//   GoogleSignInStandIn google(loop);
//   google.Configure({"123-abc.apps.example", true, false});
//   google.SignIn(onResult);
//   google.CompleteSignIn({"Ada L", "g-1", "ada@example.com", "id-token"});
//
// Rules: main thread only; the loop must outlive the stand-in.

#include "platform/device/services/internal/MainThread.h"
#include "platform/device/services/signin/IGoogleSignInService.h"
#include "platform/device/services/signin/SignInScript.h"

namespace platform::device {

class GoogleSignInStandIn final : public IGoogleSignInService {
public:
    explicit GoogleSignInStandIn(engine::Loop& loop) : _main(loop) {}

    bool IsConfigured() const override { return _configuration.has_value(); }
    void Configure(GoogleSignInConfiguration configuration) override;
    void SignIn(std::function<void(const GoogleSignInResult&)> onResult) override;
    void SignOut() override;
    void Disconnect() override;
    std::optional<GoogleUser> CurrentUser() const override { return _user; }

    // --- The test's side
    static GoogleUser ScriptedUser();
    void SetScript(SignInScript script) { _script = script; }
    bool IsSignInWaiting() const { return static_cast<bool>(_pending); }
    bool CompleteSignIn(GoogleUser user);
    bool CancelSignIn();
    // An empty list is a fault without an inner error.
    bool FailSignIn(std::vector<std::string> errors);

    // --- What it was asked
    const std::optional<GoogleSignInConfiguration>& Configuration() const { return _configuration; }
    int ConfigureCalls() const { return _configureCalls; }
    int SignInCalls() const { return _signInCalls; }
    int SignOuts() const { return _signOuts; }
    int Disconnects() const { return _disconnects; }

private:
    void Answer(GoogleSignInResult result);
    void RunScript();

    internal::MainThread _main;
    SignInScript _script = SignInScript::Wait;
    std::optional<GoogleSignInConfiguration> _configuration;
    std::optional<GoogleUser> _user;
    std::function<void(const GoogleSignInResult&)> _pending;
    int _configureCalls = 0;
    int _signInCalls = 0;
    int _signOuts = 0;
    int _disconnects = 0;
};

}  // namespace platform::device
