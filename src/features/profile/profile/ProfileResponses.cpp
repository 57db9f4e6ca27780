#include "features/profile/profile/ProfileResponses.h"

namespace features::profile::ProfileV2 {

ProfileV2::Gender UserUpdateData::UserGender() const {
    if (Gender == "male") {
        return ProfileV2::Gender::Male;
    }
    if (Gender == "female") {
        return ProfileV2::Gender::Female;
    }
    return ProfileV2::Gender::None;
}

void UserUpdateData::Map(foundation::json::Mapper<UserUpdateData>& m) {
    m.Field("Address", &UserUpdateData::Address);
    m.Field("Birthday", &UserUpdateData::Birthday);
    m.Field("City", &UserUpdateData::City);
    m.Field("Country", &UserUpdateData::Country);
    m.Field("Email", &UserUpdateData::Email);
    m.Field("Forename", &UserUpdateData::Forename);
    m.Field("Gender", &UserUpdateData::Gender);
    m.Field("Lastname", &UserUpdateData::Lastname);
    m.Field("Name", &UserUpdateData::Name);
    m.Field("Newsletter", &UserUpdateData::Newsletter);
    m.Field("Phone", &UserUpdateData::Phone);
    m.Field("State", &UserUpdateData::State);
    m.Field("Zip", &UserUpdateData::Zip);
    m.Field("Premium", &UserUpdateData::Premium);
    m.Field("DlbChips", &UserUpdateData::DlbChips);
    m.Field("DlbJoker", &UserUpdateData::DlbJoker);
}

void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("UsernameChangeAllowed", &DataResponse::UsernameChangeAllowed);
    m.Field("HasUserPassword", &DataResponse::HasUserPassword);
    m.Field("PurgeDate", &DataResponse::PurgeDate);
    m.Field("ValidateEmailReward", &DataResponse::ValidateEmailReward);
    m.Field("Data", &DataResponse::Data);
    m.Field("Errors", &DataResponse::Errors);
}

}  // namespace features::profile::ProfileV2
