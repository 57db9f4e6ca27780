#pragma once
// The profile calls: the player's language, the newsletter opt-in, an uploaded avatar picture
// and the support chat's restore id. Each carries the session, is resent on a bad connection
// and shows no error itself; failures reach the caller as a RequestError and change nothing.
//
//   auto request = std::make_shared<UserSetLocaleRequest>("de_DE");   // invalid_argument for "de"
//   co_await request->RequestAsync();           // the user data's LocaleLong is "de_DE" now
//   std::make_shared<UserSetNewsLetterRequest>(true)->Request();      // "newsletter": "1"
//
// | class                      | path                       | body                          |
// |----------------------------|----------------------------|-------------------------------|
// | UserSetLocaleRequest       | user/setLocale             | "locale"                      |
// | UserSetNewsLetterRequest   | user/setNewsletter         | "newsletter" ("1" or "0")     |
// | UserUploadAvatarRequest    | user/uploadAvatar          | "imageName", "imageBase64"    |
// | StoreRestoreIdRequest      | fresh-desk/setRecoveryId   | "recoveryId"                  |
//
// Answers go to the player's data through UserAnswers (the running data manager's user data);
// without one they are dropped with a warning.
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/requests/user/UserSetResponse.h"
#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

class UserSetLocaleRequest : public GenericRequest<EmptyResponse> {
public:
    // localeLong must be five characters long ("de_DE"); any other length throws
    // std::invalid_argument for the argument "localeLong" before anything is sent.
    explicit UserSetLocaleRequest(const std::string& localeLong);

    const std::string& Locale() const { return _locale; }
    void HandleError(const RequestError& error) override;

protected:
    void HandleResponse(EmptyResponse& response) override;

private:
    std::string _locale;
};

class UserSetNewsLetterRequest : public GenericRequest<UserSetResponse> {
public:
    explicit UserSetNewsLetterRequest(bool status);

protected:
    // The answer's user block replaces the user data (Data::UserData::Set).
    void HandleResponse(UserSetResponse& response) override;
};

class UserUploadAvatarRequest : public GenericRequest<EmptyResponse> {
public:
    static constexpr std::string_view UserUploadAvatar = "user/uploadAvatar";
    static constexpr std::string_view ImageName = "usercapture.jpg";

    // The caller encodes the picture; it goes out as it is.
    explicit UserUploadAvatarRequest(const std::string& base64Image);

protected:
    // The user data's avatar becomes "userAvatars"."upload"."big" of the answer, when present.
    void HandleResponse(EmptyResponse& response) override;
};

class StoreRestoreIdRequest : public GenericRequest<EmptyResponse> {
public:
    explicit StoreRestoreIdRequest(const std::string& restoreId);
};

}  // namespace core::network
