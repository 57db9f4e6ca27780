/*
 * Ties the JSON names of the profile answers to struct members and turns the gender text into its
 * enum. The Map functions nest: PersonalDataResponse holds a DataResponse, which in turn holds the
 * user's fields and the error messages. A name that matches nothing in the answer leaves its
 * member at the default.
 */
#include "features/profile/profile/ProfileResponses.h"

namespace features::profile::ProfileV2 {

// The enum is written with its namespace because the text member Gender hides it inside this
// struct. The comparison is exact, so "Male" or an empty text gives None.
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
    // This binds the raw text; UserGender() converts it on demand.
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
    // An absent list stays nullopt, which Succeeded() treats like an empty one.
    m.Field("Errors", &DataResponse::Errors);
}

}  // namespace features::profile::ProfileV2

namespace features::profile::ProfileV2 {

void UpdateResponseMessage::Map(foundation::json::Mapper<UpdateResponseMessage>& m) {
    m.Field("Code", &UpdateResponseMessage::Code);
    m.Field("Message", &UpdateResponseMessage::Message);
}

// PersonalData stays empty when the answer lacks it, so callers must test it before reading, as
// ProfileScene does.
void PersonalDataResponse::Map(foundation::json::Mapper<PersonalDataResponse>& m) {
    m.Field("PersonalData", &PersonalDataResponse::PersonalData);
}

// Both lists are plain vectors: a missing list and an empty one look the same to the caller.
void PasswordResponseInfo::Map(foundation::json::Mapper<PasswordResponseInfo>& m) {
    m.Field("Errors", &PasswordResponseInfo::Errors);
    m.Field("Successes", &PasswordResponseInfo::Successes);
}

void UpdatePasswordResponse::Map(foundation::json::Mapper<UpdatePasswordResponse>& m) {
    m.Field("UpdatePassword", &UpdatePasswordResponse::UpdatePassword);
    m.Field("Status", &UpdatePasswordResponse::Status);
}

void AvatarData::Map(foundation::json::Mapper<AvatarData>& m) {
    m.Field("Id", &AvatarData::Id);
    m.Field("Active", &AvatarData::Active);
    m.Field("Big", &AvatarData::Big);
}

// An answer without the list reads as no avatars at all.
void AvatarsResponse::Map(foundation::json::Mapper<AvatarsResponse>& m) {
    m.Field("Avatars", &AvatarsResponse::Avatars);
}

}  // namespace features::profile::ProfileV2
