#pragma once
// The answers of the profile's backend calls (namespace features::profile::ProfileV2), read
// from the envelope's own object by member name without regard to case; a member that cannot
// be read keeps its default (the mapping logs it) and the others are read on.
//
//   {"status": 200, "personalData": {"usernameChangeAllowed": true, "data": {"name": "Ann"},
//                                     "errors": [{"code": 3, "message": "Zip is invalid"}]}}
//   {"status": 200, "updatePassword": {"errors": [], "successes": [{"message": "Saved"}]}}
//   {"status": 200, "avatars": [{"id": "7", "active": true, "big": "/avatars/7_big.jpg"}]}
//
// Members marked "carried" are read and never used by the client.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::profile::ProfileV2 {

enum class Gender { Male = 0, Female = 1, None = 2 };

struct UpdateResponseMessage {
    int Code = 0;
    std::string Message;

    static void Map(foundation::json::Mapper<UpdateResponseMessage>& m);
};

struct UserUpdateData {
    std::string Address;
    // "dd-MM-yyyy" or "yyyy-MM-dd".
    std::string Birthday;
    std::string City;
    std::string Country;
    std::string Email;
    std::string Forename;
    std::string Gender;
    std::string Lastname;
    // The user name.
    std::string Name;
    bool Newsletter = false;  // carried
    std::string Phone;
    std::string State;
    std::string Zip;
    foundation::json::Value Premium;   // carried
    foundation::json::Value DlbChips;  // carried
    foundation::json::Value DlbJoker;  // carried

    // Male for exactly "male", Female for exactly "female", None otherwise.
    ProfileV2::Gender UserGender() const;

    static void Map(foundation::json::Mapper<UserUpdateData>& m);
};

struct DataResponse {
    bool UsernameChangeAllowed = false;
    bool HasUserPassword = false;          // carried
    foundation::json::Value PurgeDate;     // carried
    std::int64_t ValidateEmailReward = 0;  // carried
    UserUpdateData Data;
    // Missing or empty: the update succeeded; else the first message says why it failed.
    std::optional<std::vector<UpdateResponseMessage>> Errors;

    bool Succeeded() const { return !Errors || Errors->empty(); }

    static void Map(foundation::json::Mapper<DataResponse>& m);
};

struct PersonalDataResponse : core::network::BaseResponse {
    std::optional<DataResponse> PersonalData;

    static void Map(foundation::json::Mapper<PersonalDataResponse>& m);
};

struct PasswordResponseInfo {
    std::vector<UpdateResponseMessage> Errors;
    std::vector<UpdateResponseMessage> Successes;

    static void Map(foundation::json::Mapper<PasswordResponseInfo>& m);
};

struct UpdatePasswordResponse : core::network::BaseResponse {
    std::optional<PasswordResponseInfo> UpdatePassword;
    int Status = 0;

    static void Map(foundation::json::Mapper<UpdatePasswordResponse>& m);
};

struct AvatarData {
    std::string Id;
    bool Active = false;
    std::string Big;

    static void Map(foundation::json::Mapper<AvatarData>& m);
};

struct AvatarsResponse : core::network::BaseResponse {
    std::vector<AvatarData> Avatars;

    static void Map(foundation::json::Mapper<AvatarsResponse>& m);
};

}  // namespace features::profile::ProfileV2
