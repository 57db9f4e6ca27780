#pragma once
// SignInProviders: the one table of the sign-in providers that the login flows drive. Each row
// says under which login type the provider's session is stored and where the stored login keeps
// its token, which backend calls log in and connect with the provider's login data (and the
// body field the token travels in), which API errors of a stored-token login make that login
// useless, and the names its flows report.
//
//   const SignInProvider* google = FindSignInProvider(SignInProviderKind::Google);
//   auto request = connect ? google->connect(loginData) : google->login(loginData);
//   session.SetProviderSession(google->kind, id, validUntil,
//   request->BodyText(google->tokenField));
//
// Rules: the table is constant; main thread only like the flows that read it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/LastSession.h"
#include "core/base/ISingleSignOnProvider.h"

namespace core::network {
class LoginRequestBase;
}

namespace core::app {

struct SignInProvider {
    using MakeRequest = std::shared_ptr<network::LoginRequestBase> (*)(const LoginData& loginData);

    SignInProviderKind kind;
    LastSession::LoginType loginType;
    // "Facebook": the reload reasons "Facebook SSO login." and "ConnectWithFacebook SSO login.".
    std::string_view name;
    std::optional<std::string> LastSession::*token;
    // The body field of the login calls that carries the token.
    std::string_view tokenField;
    MakeRequest login;
    // The call that attaches the provider to the current account.
    MakeRequest connect;
    // API errors of a stored-token login that clear the stored login.
    std::vector<int> clearingCodes;
    // Tracked before a connect and after it succeeded; empty: nothing.
    std::string_view connectTried;
    std::string_view connected;
};

// Facebook, Google, Apple and Kalvo, in this order.
const std::vector<SignInProvider>& SignInProviders();
// The row of the kind or of the login type; nullptr for none (Other, Device, Email ...).
const SignInProvider* FindSignInProvider(SignInProviderKind kind);
const SignInProvider* FindSignInProvider(LastSession::LoginType loginType);

}  // namespace core::app
