/*
 * Ties each answer's members to their JSON keys and fills the bodies of the calls that send one.
 * An outer Map names a single envelope key, "Data" or "Payload"; where that member is a nested
 * DataResponse, the nested type's own Map names the keys inside it. The request constructors hand
 * their Path to AchievementsRequest and then add their fields, so a call is complete as soon as it
 * is constructed.
 */
#include "features/profile/achievements/AchievementsRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::profile::Achievements {

using foundation::json::Mapper;
using foundation::json::Value;

// The key strings are the contract with the backend. A member can be renamed freely as long as its
// string stays, but a changed string reads a different key.
void UserOverviewResponse::DataResponse::Map(Mapper<DataResponse>& m) {
    m.Field("User", &DataResponse::User);
    m.Field("Categories", &DataResponse::Categories);
    m.Field("HotTopics", &DataResponse::HotTopics);
}

void UserOverviewResponse::Map(Mapper<UserOverviewResponse>& m) {
    m.Field("Data", &UserOverviewResponse::Data);
}

void UserCategoryResponse::DataResponse::Map(Mapper<DataResponse>& m) {
    m.Field("User", &DataResponse::User);
    m.Field("Category", &DataResponse::Category);
    m.Field("CategoryParent", &DataResponse::CategoryParent);
    m.Field("Achievements", &DataResponse::Achievements);
    m.Field("Categories", &DataResponse::Categories);
}

void UserCategoryResponse::Map(Mapper<UserCategoryResponse>& m) {
    m.Field("Data", &UserCategoryResponse::Data);
}

void UserSearchResponse::DataResponse::Map(Mapper<DataResponse>& m) {
    m.Field("Achievements", &DataResponse::Achievements);
}

void UserSearchResponse::Map(Mapper<UserSearchResponse>& m) {
    m.Field("Data", &UserSearchResponse::Data);
}

void UserSummaryResponse::DataResponse::Map(Mapper<DataResponse>& m) {
    m.Field("User", &DataResponse::User);
}

void UserSummaryResponse::Map(Mapper<UserSummaryResponse>& m) {
    m.Field("Data", &UserSummaryResponse::Data);
}

void UserRewardsCollectResponse::DataResponse::Map(Mapper<DataResponse>& m) {
    m.Field("User", &DataResponse::User);
    m.Field("Category", &DataResponse::Category);
    m.Field("CategoryParent", &DataResponse::CategoryParent);
    m.Field("Achievement", &DataResponse::Achievement);
}

void UserRewardsCollectResponse::Map(Mapper<UserRewardsCollectResponse>& m) {
    m.Field("Data", &UserRewardsCollectResponse::Data);
}

// Payload maps straight to ShopData, with no DataResponse between them as in ShopPurchaseResponse.
void ShopDataResponse::Map(Mapper<ShopDataResponse>& m) {
    m.Field("Payload", &ShopDataResponse::Payload);
}

void ShopPurchaseResponse::DataResponse::Map(Mapper<DataResponse>& m) {
    m.Field("Wallet", &DataResponse::Wallet);
    m.Field("BoughtItem", &DataResponse::BoughtItem);
}

void ShopPurchaseResponse::Map(Mapper<ShopPurchaseResponse>& m) {
    m.Field("Payload", &ShopPurchaseResponse::Payload);
}

UserCategoryRequest::UserCategoryRequest(const std::string& slug) : AchievementsRequest(Path) {
    AddField("slug", Value(slug));
}

UserSearchRequest::UserSearchRequest(const std::string& phrase) : AchievementsRequest(Path) {
    AddField("phrase", Value(phrase));
}

// The two checks are independent: "a" with an empty game slug sends only achievementSlug, and two
// empty slugs add no field at all, yet the call is still built.
UserRewardsCollectRequest::UserRewardsCollectRequest(const std::string& achievementSlug,
                                                     const std::string& gameSlug)
    : AchievementsRequest(Path) {
    if (!achievementSlug.empty()) {
        AddField("achievementSlug", Value(achievementSlug));
    }
    if (!gameSlug.empty()) {
        AddField("gameSlug", Value(gameSlug));
    }
}

ShopDataRequest::ShopDataRequest() : AchievementsRequest(Path) {
    // GemsCurrency is a string_view, so it is copied into a std::string before it becomes a Value.
    AddField("currency", Value(std::string(GemsCurrency)));
}

ShopPurchaseRequest::ShopPurchaseRequest(std::int64_t itemId) : AchievementsRequest(Path) {
    // The id stays a 64-bit integer and is not turned into text as the slugs are.
    AddField("itemId", Value(itemId));
}

}  // namespace features::profile::Achievements
