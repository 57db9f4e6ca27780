#include "core/network/requests/session/LoginRequests.h"

#include "core/config/BuildSettings.h"
#include "core/network/transport/ApiEndpoints.h"
#include "core/network/transport/SecretMask.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::network {
namespace {

namespace json = foundation::json;
using foundation::Log;

constexpr std::string_view kSso = "sso";

}  // namespace

std::shared_ptr<LoginResponse> LoginRequestBase::FinalizeResponse(
    std::shared_ptr<LoginResponse> response, const json::Value&, const std::string&) {
    if (!response->Session || response->Session->Id.empty()) {
        Log::Error("The login answer of " + Path() + " carries no session",
                   foundation::LogChannel::Mapi);
        return nullptr;
    }
    return response;
}

void LoginRequestBase::AddToken(std::string_view key, const LoginData& loginData) {
    if (auto token = loginData.find("token"); token != loginData.end()) {
        AddField(key, json::Value(token->second));
    }
}

DeviceLoginRequest::DeviceLoginRequest()
    : LoginRequestBase(std::string(ApiEndpoints::QuickSignUp), false, true, false) {
    const std::string& password = Configuration::BuildSettings::Current().QuickPlayPassword();
    if (password.empty()) {
        Log::Warning("The build has no quick-play password; the device sign-up will be refused",
                     foundation::LogChannel::Session);
    }
    AddField("password", json::Value(password));
    AddField("age", json::Value(true));
}

DirectLoginRequest::DirectLoginRequest(const std::string& directLoginHash)
    : LoginRequestBase(std::string(ApiEndpoints::UserLogin), false, true, false) {
    AddField("type", json::Value("directLogin"));
    AddField("dl", json::Value(directLoginHash));
}

EmailLoginRequest::EmailLoginRequest(const std::string& email, const std::string& password)
    : LoginRequestBase(std::string(ApiEndpoints::Login), false, true, false) {
    AddField("email", json::Value(email));
    AddField("password", json::Value(password));
}

FacebookLoginRequest::FacebookLoginRequest(const LoginData& loginData)
    : FacebookLoginRequest(ApiEndpoints::FacebookLogin, false, loginData) {
    Log::Print("FacebookLoginRequest: " + std::string(SecretMask::kMasked), kSso);
}

FacebookLoginRequest::FacebookLoginRequest(std::string_view path, bool addSession,
                                           const LoginData& loginData)
    : LoginRequestBase(std::string(path), addSession, true, false) {
    AddToken("accessToken", loginData);
    AddField("age", json::Value(true));
}

FacebookConnectRequest::FacebookConnectRequest(const LoginData& loginData)
    : FacebookLoginRequest(ApiEndpoints::FacebookConnect, true, loginData) {
    NotTraceableInternalErrorCodes().push_back(111);
    Log::Print("FacebookConnectRequest: " + std::string(SecretMask::kMasked), kSso);
}

GoogleLoginRequest::GoogleLoginRequest(const LoginData& loginData)
    : LoginRequestBase(std::string(ApiEndpoints::SsoGoogle), true, true, false) {
    AddToken("idToken", loginData);
}

AppleSignInRequest::AppleSignInRequest(const LoginData& loginData)
    : LoginRequestBase(std::string(ApiEndpoints::SsoApple), true, true, false) {
    Log::Print("Apple SignInRequest", kSso);
    Log::Print("Apple token " + std::string(SecretMask::kMasked), kSso);
    AddToken("idToken", loginData);
    const std::pair<std::string_view, std::string_view> optional[] = {{"appleUser", "appleUserId"},
                                                                      {"givenName", "givenName"},
                                                                      {"familyName", "familyName"},
                                                                      {"email", "email"}};
    for (const auto& [field, dataKey] : optional) {
        if (auto value = loginData.find(std::string(dataKey)); value != loginData.end()) {
            AddField(field, json::Value(value->second));
        }
    }
}

void AppleSignInRequest::HandleResponse(LoginResponse&) {
    Log::Print("calling sso apple mapi-endpoint succeeded", kSso);
}

void AppleSignInRequest::HandleError(const RequestError& error) {
    LoginRequestBase::HandleError(error);
    Log::Print("calling sso apple mapi-endpoint failed " + error.Message, kSso);
}

KalvoSignInRequest::KalvoSignInRequest(const LoginData& loginData)
    : LoginRequestBase(std::string(ApiEndpoints::SsoKalvo), true, true, false) {
    AddToken("idToken", loginData);
}

UnityMigrationLoginRequest::UnityMigrationLoginRequest(const std::string& token)
    : LoginRequestBase(std::string(ApiEndpoints::LoginByMigrationToken), true, true, false) {
    // The framework adds "deviceId" and "sessionId" to the body.
    AddField("token", json::Value(token));
}

}  // namespace core::network
