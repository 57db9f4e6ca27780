#pragma once
// KalvoSignOnStandIn: a group single sign-on that talks to nobody. A sign-in waits until the
// test answers it (CompleteSignIn, CloseSignIn, FailSignIn); the answer reaches the caller in
// the next frame. A sign-in while another waits fails with an error text. With a script
// (SetScript) every later sign-in is answered at once, as ScriptedToken, a close or a failure.
//
//   KalvoSignOnStandIn kalvo(loop);
//   kalvo.SignIn(onResult);
//   kalvo.CompleteSignIn("group-access-token", "k-1");   // next frame: onResult signed in
//
// Rules: main thread only; the loop must outlive the stand-in.

#include <string_view>

#include "platform/device/services/internal/MainThread.h"
#include "platform/device/services/signin/IKalvoSignOnService.h"
#include "platform/device/services/signin/SignInScript.h"

namespace platform::device {

class KalvoSignOnStandIn final : public IKalvoSignOnService {
public:
    static constexpr std::string_view ScriptedToken = "standin-group-access-token";
    static constexpr std::string_view ScriptedUserId = "k-10000001";

    explicit KalvoSignOnStandIn(engine::Loop& loop) : _main(loop) {}

    void SignIn(std::function<void(const KalvoSignOnResult&)> onResult) override;

    // --- The test's side
    void SetScript(SignInScript script) { _script = script; }
    bool IsSignInWaiting() const { return static_cast<bool>(_pending); }
    bool CompleteSignIn(const std::string& token, const std::string& userId);
    bool CloseSignIn();
    bool FailSignIn(const std::string& error);
    int SignInCalls() const { return _signInCalls; }

private:
    void Answer(KalvoSignOnResult result);
    void RunScript();

    internal::MainThread _main;
    SignInScript _script = SignInScript::Wait;
    std::function<void(const KalvoSignOnResult&)> _pending;
    int _signInCalls = 0;
};

}  // namespace platform::device
