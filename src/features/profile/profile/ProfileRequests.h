#pragma once
// The profile's backend calls (namespace features::profile::ProfileV2). Each carries the
// session, is resent on a bad connection and shows no error to the player (the caller
// handles it); every body value is text. None changes the data model: the callers use the
// typed answers.
//
//   "user/profile/personal/get"     no body                              PersonalDataResponse
//   "user/profile/personal/update"  {<type key>: value}                  PersonalDataResponse
//                                   or {"day": "05", "month": "03", "year": "1990"}
//   "user/password/update"          {"currentPassword", "newPassword", "newPasswordRepeat"}
//                                                                         UpdatePasswordResponse
//   "user/updateEmail"              {"email"} (API error 500 is not logged as an error)
//                                                                         PersonalDataResponse
//   "user/getAvatars"               no body                              AvatarsResponse
//   "user/setAvatar"                {"id"}                               AvatarsResponse
//
//   auto request = std::make_shared<UpdatePersonalDataRequest>(UpdateType::City, "Bonn");
//   std::shared_ptr<PersonalDataResponse> answer = co_await request->RequestAsync();
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/UpdateType.h"

namespace features::profile::ProfileV2 {

struct ApiEndpoints {
    static constexpr std::string_view GetPersonalData = "user/profile/personal/get";
    static constexpr std::string_view UpdatePersonalData = "user/profile/personal/update";
    static constexpr std::string_view UpdatePassword = "user/password/update";
    static constexpr std::string_view UpdateEmail = "user/updateEmail";
    static constexpr std::string_view GetAvatars = "user/getAvatars";
    static constexpr std::string_view SetAvatar = "user/setAvatar";
};

// A calendar date as the birthday field holds it.
struct BirthDate {
    int day = 1;
    int month = 1;
    int year = 1970;
};

// Session, resends, no error popup.
template <class R>
class ProfileRequest : public core::network::GenericRequest<R> {
public:
    explicit ProfileRequest(std::string_view path)
        : core::network::GenericRequest<R>(std::string(path), true, true, false) {}
};

class GetPersonalDataRequestRequest : public ProfileRequest<PersonalDataResponse> {
public:
    GetPersonalDataRequestRequest() : ProfileRequest(ApiEndpoints::GetPersonalData) {}
};

class UpdatePersonalDataRequest : public ProfileRequest<PersonalDataResponse> {
public:
    UpdatePersonalDataRequest(UpdateType type, const std::string& value);
    explicit UpdatePersonalDataRequest(const BirthDate& date);
};

class UpdateEmailRequest : public ProfileRequest<PersonalDataResponse> {
public:
    static constexpr int NotLoggedErrorCode = 500;
    explicit UpdateEmailRequest(const std::string& email);
};

class UpdatePasswordRequest : public ProfileRequest<UpdatePasswordResponse> {
public:
    UpdatePasswordRequest(const std::string& current, const std::string& newPassword,
                          const std::string& repeated);
};

class GetAvatarsRequest : public ProfileRequest<AvatarsResponse> {
public:
    GetAvatarsRequest() : ProfileRequest(ApiEndpoints::GetAvatars) {}
};

class SetAvatarRequest : public ProfileRequest<AvatarsResponse> {
public:
    explicit SetAvatarRequest(const std::string& avatarId);
};

// Two digits with a leading zero ("05"), four for a year ("0987").
std::string Digits(int value, int width);

}  // namespace features::profile::ProfileV2
