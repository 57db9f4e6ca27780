/*
 * Builds the provider table once and searches it linearly, by provider kind or by login type. Both
 * searches go through SignInProviders(), so they see the same rows and return pointers into that
 * one vector. Nothing changes the vector after it is built, so a returned row can be kept without
 * copying it.
 */
#include "core/app/SignInProviders.h"

#include <algorithm>

#include "core/network/requests/session/LoginRequests.h"

namespace core::app {
namespace {

using LoginType = LastSession::LoginType;

// Gives every request class the same plain function signature, because a constructor's address
// cannot be stored in a MakeRequest pointer. The returned pointer converts to the base class, so
// Request must derive from LoginRequestBase.
template <class Request>
std::shared_ptr<network::LoginRequestBase> Make(const LoginData& loginData) {
    return std::make_shared<Request>(loginData);
}

}  // namespace

const std::vector<SignInProvider>& SignInProviders() {
    // Rows are filled by position, so their order must follow the members of SignInProvider.
    // Neighbours of the same type, such as login and connect, would swap without a compile error.
    // Apple and Kalvo use one request class for both calls.
    static const std::vector<SignInProvider> providers = {
        {SignInProviderKind::Facebook,
         LoginType::Facebook,
         "Facebook",
         &LastSession::FacebookSsoToken,
         "accessToken",
         &Make<network::FacebookLoginRequest>,
         &Make<network::FacebookConnectRequest>,
         {110},
         "TryingFacebookRegistration",
         "RegisteredWithFacebook"},
        {SignInProviderKind::Google,
         LoginType::Google,
         "Google",
         &LastSession::GoogleSsoToken,
         "idToken",
         &Make<network::GoogleLoginRequest>,
         &Make<network::GoogleConnectRequest>,
         {422},
         "",
         ""},
        {SignInProviderKind::Apple,
         LoginType::Apple,
         "Apple",
         &LastSession::AppleSsoToken,
         "idToken",
         &Make<network::AppleSignInRequest>,
         &Make<network::AppleSignInRequest>,
         {422},
         "",
         ""},
        {SignInProviderKind::Kalvo,
         LoginType::Kalvo,
         "Kalvo",
         &LastSession::KalvoSsoToken,
         "idToken",
         &Make<network::KalvoSignInRequest>,
         &Make<network::KalvoSignInRequest>,
         {406, 422},
         "",
         ""},
    };
    return providers;
}

const SignInProvider* FindSignInProvider(SignInProviderKind kind) {
    const auto& providers = SignInProviders();
    auto it = std::find_if(providers.begin(), providers.end(),
                           [kind](const SignInProvider& row) { return row.kind == kind; });
    // The end iterator must not be dereferenced, so a kind without a row, such as Other, gives
    // nullptr and callers must check for it.
    return it == providers.end() ? nullptr : &*it;
}

const SignInProvider* FindSignInProvider(LastSession::LoginType loginType) {
    const auto& providers = SignInProviders();
    auto it = std::find_if(providers.begin(), providers.end(),
                           [loginType](const auto& row) { return row.loginType == loginType; });
    return it == providers.end() ? nullptr : &*it;
}

}  // namespace core::app
