#pragma once
// SignInScript: what a sign-in stand-in does with a sign-in it is asked for. Tests leave it at
// Wait and answer each sign-in themselves; the running client scripts an answer, so that a
// tapped provider button ends as the real service would: the stand-in's user signed in, the
// player cancelling, or the service failing.
//
//   facebook.SetScript(SignInScript::Succeed);   // every later sign-in: the stand-in's token
//
// Rules: the tokens of the stand-in's user are made up, but they are handled as secrets.

#include <optional>
#include <string>
#include <string_view>

namespace platform::device {

enum class SignInScript { Wait, Succeed, Cancel, Fail };

// The error text of a scripted failure.
inline constexpr std::string_view kScriptedSignInError = "The sign-in service is not reachable";

// Does what the script says with a sign-in just asked for: nothing (Wait), or the stand-in's
// own success, cancel or failure (given the scripted error text).
template <class OnSuccess, class OnCancel, class OnFail>
void RunSignInScript(SignInScript script, OnSuccess succeed, OnCancel cancel, OnFail fail) {
    switch (script) {
        case SignInScript::Wait:
            break;
        case SignInScript::Succeed:
            succeed();
            break;
        case SignInScript::Cancel:
            cancel();
            break;
        case SignInScript::Fail:
            fail(std::string(kScriptedSignInError));
            break;
    }
}

// "success", "cancel", "error" (the client's flag values); none for any other text.
inline std::optional<SignInScript> ParseSignInScript(std::string_view text) {
    if (text == "success") {
        return SignInScript::Succeed;
    }
    if (text == "cancel") {
        return SignInScript::Cancel;
    }
    if (text == "error") {
        return SignInScript::Fail;
    }
    return std::nullopt;
}

}  // namespace platform::device
