#pragma once
// The login calls: each turns a proof of identity into a backend session (LoginResponse).
//
//   auto login = std::make_shared<EmailLoginRequest>(email, password);
//   Session::StoreLoginOf(*login, LastSession::LoginType::Email);   // sets OnAccepted
//   login->Request(onSuccess, onError);   // the session is stored before onSuccess
//
// | class                        | path                    | session | proof in the body        |
// |------------------------------|-------------------------|---------|--------------------------|
// | DeviceLoginRequest           | "quickSignup"           | no      | "password" (build), "age"|
// | DirectLoginRequest           | "userLogin"             | no      | "type", "dl"             |
// | EmailLoginRequest            | "login"                 | no      | "email", "password"      |
// | FacebookLoginRequest         | "facebookLogin"         | no      | "accessToken", "age"     |
// | FacebookConnectRequest       | "facebookConnect"       | yes     | "accessToken", "age"     |
// | GoogleLoginRequest / Connect | "sso/google"            | yes     | "idToken"                |
// | AppleSignInRequest           | "sso/apple"             | yes     | "idToken", name, e-mail  |
// | KalvoSignInRequest           | "sso/kalvo"             | yes     | "idToken"                |
// | UnityMigrationLoginRequest   | "loginByMigrationToken" | yes     | "deviceId", "token"      |
//
// All retry bad connections and show no error themselves. An answer without a session id fails
// the call. An accepted answer goes to the handler that the caller set with OnAccepted, before
// any success callback runs or an awaiting caller resumes; the caller stores the new session
// (Session::StoreLoginOf), reading the credential back from the body (BodyText). Tokens,
// passwords and the direct-login hash never reach a log line: bodies are logged masked.
//
// Rules: main thread only; one call per object.

#include <string>

#include "core/base/ISingleSignOnProvider.h"
#include "core/network/requests/session/LoginResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

using app::LoginData;

// What every login call shares: an answer must carry a session id.
class LoginRequestBase : public GenericRequest<LoginResponse> {
protected:
    using GenericRequest::GenericRequest;

    std::shared_ptr<LoginResponse> FinalizeResponse(std::shared_ptr<LoginResponse> response,
                                                    const foundation::json::Value& object,
                                                    const std::string& text) override;
    // Adds "key" = loginData["token"] when the login data has a token.
    void AddToken(std::string_view key, const LoginData& loginData);
};

class DeviceLoginRequest : public LoginRequestBase {
public:
    // "password" is the build's QuickPlayPassword.
    DeviceLoginRequest();
};

class DirectLoginRequest : public LoginRequestBase {
public:
    explicit DirectLoginRequest(const std::string& directLoginHash);
};

class EmailLoginRequest : public LoginRequestBase {
public:
    EmailLoginRequest(const std::string& email, const std::string& password);
};

class FacebookLoginRequest : public LoginRequestBase {
public:
    explicit FacebookLoginRequest(const LoginData& loginData);

protected:
    FacebookLoginRequest(std::string_view path, bool addSession, const LoginData& loginData);
};

class FacebookConnectRequest : public FacebookLoginRequest {
public:
    // API error 111 (already linked) still fails the call but is not logged as an error.
    explicit FacebookConnectRequest(const LoginData& loginData);
};

class GoogleLoginRequest : public LoginRequestBase {
public:
    explicit GoogleLoginRequest(const LoginData& loginData);
};

class GoogleConnectRequest : public GoogleLoginRequest {
public:
    explicit GoogleConnectRequest(const LoginData& loginData) : GoogleLoginRequest(loginData) {}
};

class AppleSignInRequest : public LoginRequestBase {
public:
    explicit AppleSignInRequest(const LoginData& loginData);

protected:
    void HandleResponse(LoginResponse& response) override;
    void HandleError(const RequestError& error) override;
};

class KalvoSignInRequest : public LoginRequestBase {
public:
    explicit KalvoSignInRequest(const LoginData& loginData);
};

// The session creation stores the answer itself, from the awaited response.
class UnityMigrationLoginRequest : public LoginRequestBase {
public:
    explicit UnityMigrationLoginRequest(const std::string& token);
};

}  // namespace core::network
