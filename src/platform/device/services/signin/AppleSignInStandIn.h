#pragma once
// AppleSignInStandIn: a native Apple sign-in that talks to nobody. A sign-in waits until the
// test answers it (CompleteSignIn, CancelSignIn, FailSignIn); the answer reaches the caller in
// the next frame. Without support (SetSupported(false)), or while another sign-in waits, the
// sign-in fails with an error text. The credential state is Authorized for the signed-in user,
// Revoked after RevokeCredential, NotFound for anyone else. With a script (SetScript) every
// later sign-in is answered at once, as ScriptedUser(), a cancel or a failure.
//
//   AppleSignInStandIn apple(loop);
//   apple.SignIn(onResult);
//   apple.CompleteSignIn({"apple-1", "ada@example.com", "Ada Lovelace", "identity-token"});
//
// Rules: main thread only; the loop must outlive the stand-in.

#include <set>

#include "platform/device/services/internal/MainThread.h"
#include "platform/device/services/signin/IAppleSignInService.h"
#include "platform/device/services/signin/SignInScript.h"

namespace platform::device {

class AppleSignInStandIn final : public IAppleSignInService {
public:
    static constexpr const char* kCancelledError = "The user canceled the authorization attempt.";

    explicit AppleSignInStandIn(engine::Loop& loop) : _main(loop) {}

    bool IsSupported() const override { return _supported; }
    void SignIn(std::function<void(const AppleSignInResult&)> onResult) override;
    void GetCredentialState(
        const std::string& userId,
        std::function<void(AppleCredentialState, const std::string& error)> onResult) override;
    std::optional<AppleUserInfo> CurrentUser() const override { return _user; }
    void SignOut() override { _user.reset(); }

    // --- The test's side
    static AppleUserInfo ScriptedUser();
    void SetScript(SignInScript script) { _script = script; }
    void SetSupported(bool supported) { _supported = supported; }
    bool IsSignInWaiting() const { return static_cast<bool>(_pending); }
    bool CompleteSignIn(AppleUserInfo user);
    bool CancelSignIn();
    bool FailSignIn(const std::string& error);
    void RevokeCredential(const std::string& userId);
    int SignInCalls() const { return _signInCalls; }

private:
    void Answer(AppleSignInResult result);
    void RunScript();

    internal::MainThread _main;
    SignInScript _script = SignInScript::Wait;
    bool _supported = true;
    std::optional<AppleUserInfo> _user;
    std::set<std::string> _revoked;
    std::function<void(const AppleSignInResult&)> _pending;
    int _signInCalls = 0;
};

}  // namespace platform::device
