#include "core/network/requests/user/UserResponseData.h"

namespace core::network {

void UserResponseData::LevelUpData::Map(foundation::json::Mapper<LevelUpData>& m) {
    m.Field("Cards", &LevelUpData::Cards);
}

void UserResponseData::Map(foundation::json::Mapper<UserResponseData>& m) {
    using U = UserResponseData;
    m.Field("Id", &U::Id);
    m.Field("Name", &U::Name);
    m.Field("Email", &U::Email);
    m.Field("Wallet", &U::Wallet);
    m.Field("Newsletter", &U::Newsletter);
    m.Field("Locale", &U::Locale);
    m.Field("Status", &U::Status);
    m.Field("Created", &U::Created);
    m.Field("Level", &U::Level);
    m.Field("NextLevel", &U::NextLevel);
    m.Field("LevelProgress", &U::LevelProgress);
    m.Field("MaxLevel", &U::MaxLevel);
    m.Field("Avatar", &U::Avatar);
    m.Field("RudevavJoker", &U::RudevavJoker);
    m.Field("GeoCountry", &U::GeoCountry);
    m.Field("LevelUp", &U::LevelUp);
    m.Field("PurgeDate", &U::PurgeDate);
    m.Field("IsFbUser", &U::IsFbUser);
    m.Field("IsPayUser", &U::IsPayUser);
    m.Field("IsSsoUser", &U::IsSsoUser);
    m.Field("FreshDeskRecoveryId", &U::FreshDeskRecoveryId);
    m.Field("Gender", &U::Gender);
    m.Field("Payments", &U::Payments);
    m.Field("PaymentsSum", &U::PaymentsSum);
    m.Field("Affiliate", &U::Affiliate);
    m.Field("CoBrand", &U::CoBrand);
    m.Field("UserGroup", &U::UserGroup);
    m.Field("SupportBlock", &U::SupportBlock).SuppressErrorLogging();
    m.Field("Casino", &U::Casino).Key("casinoActive");
}

}  // namespace core::network
