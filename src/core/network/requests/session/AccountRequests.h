#pragma once
// The account calls beside the logins: the e-mail registration, the forgotten password and
// the deletion of the account with its cancellation.
//
//   auto signUp = std::make_shared<SignUpRequest>(email, name, password, false);
//   signUp->Request(onRegistered, onError);       // "newsletter" goes out as JSON false
//
// | class                           | path                       | body                         |
// |---------------------------------|----------------------------|------------------------------|
// | SignUpRequest                   | "signup"                   | "email", "username",         |
// |                                 |                            | "password", "age", "newsletter"|
// | ForgotPasswordRequest           | "forgotPassword"           | "email"                      |
// | UserDeleteAccountRequest        | "user/deleteAccount"       | none                         |
// | UserCancelDeleteAccountRequest  | "user/cancelDeleteAccount" | none                         |
//
// All carry the session, retry bad connections and show no error themselves. The deletion
// calls hand the answer's user block to the user data (UserSetResponse::ApplyUserBlock), so
// the account's deletion state shows at once.
//
// Rules: main thread only; one call per object.

#include <string>

#include "core/network/requests/user/UserSetResponse.h"
#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

class SignUpRequest : public GenericRequest<EmptyResponse> {
public:
    SignUpRequest(const std::string& email, const std::string& username,
                  const std::string& password, bool newsletter);
};

class ForgotPasswordRequest : public GenericRequest<EmptyResponse> {
public:
    explicit ForgotPasswordRequest(const std::string& email);
};

class UserDeleteAccountRequest : public GenericRequest<UserSetResponse> {
public:
    UserDeleteAccountRequest();

protected:
    void HandleResponse(UserSetResponse& response) override;
};

class UserCancelDeleteAccountRequest : public GenericRequest<UserSetResponse> {
public:
    UserCancelDeleteAccountRequest();

protected:
    void HandleResponse(UserSetResponse& response) override;
};

}  // namespace core::network
