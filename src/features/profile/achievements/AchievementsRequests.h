/*
 * Pairs each backend call with the type its answer is parsed into. A request class fixes the path
 * and, through the template argument of AchievementsRequest, the response type; GenericRequest
 * receives both. Every response derives from BaseResponse and adds one optional envelope, Data for
 * the achievement calls and Payload for the shop calls. A reader therefore checks the envelope
 * first and then the optional members inside it. To add a call, define the response with its Map,
 * then a request with its Path and constructor.
 */
#pragma once
// The achievements' seven backend calls and their answers (namespace
// features::profile::Achievements). All carry the session, are resent on a bad connection and
// show no error to the player; none changes any state itself: AchievementsDataController
// applies the answers.
//
//   "achievements/user/overview"        no body        data: {User, Categories, HotTopics}
//   "achievements/user/category"        {"slug"}       data: {User, Category, CategoryParent,
//                                                             Achievements, Categories}
//   "achievements/user/search"          {"phrase"}     data: {Achievements}
//   "achievements/user/summary"         no body        data: {User}
//   "achievements/user/stages/collect"  {"achievementSlug", "gameSlug"?}
//                                                      data: {User, Category, CategoryParent,
//                                                             Achievement}
//   "premiumshop/items"                 {"currency": "achievement-gems"}   payload: ShopData
//   "premiumshop/bookItem"              {"itemId"}     payload: {Wallet, BoughtItem}
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "features/profile/achievements/AchievementsModel.h"
#include "foundation/json/JsonMapping.h"

namespace features::profile::Achievements {

// Sent by ShopDataRequest as the "currency" field, which selects the shop's items. Being inline,
// it can sit in a header that several source files include and still be one definition.
inline constexpr std::string_view GemsCurrency = "achievement-gems";

// An unset optional and a set but empty list are two different states here, so test the optional
// before looking at the list's size.
struct UserOverviewResponse : core::network::BaseResponse {
    struct DataResponse {
        // The qualifier is needed because the member has the type's own name: a plain User would
        // change its meaning inside the struct once the member is declared.
        std::optional<Achievements::User> User;
        std::optional<std::vector<Category>> Categories;
        std::optional<std::vector<Achievement>> HotTopics;

        // Static, since it describes the type by pointers to members and needs no object to work
        // on.
        static void Map(foundation::json::Mapper<DataResponse>& m);
    };
    std::optional<DataResponse> Data;

    static void Map(foundation::json::Mapper<UserOverviewResponse>& m);
};

// Carries one category in Category and a list of them in Categories, next to the achievements;
// each part is optional on its own, so one being set says nothing about the others.
struct UserCategoryResponse : core::network::BaseResponse {
    struct DataResponse {
        std::optional<Achievements::User> User;
        std::optional<Achievements::Category> Category;
        std::optional<Achievements::Category> CategoryParent;
        std::optional<std::vector<Achievement>> Achievements;
        // Category and Achievements are both members of this struct by now, so the type is spelled
        // from the global namespace to keep it clear of them.
        std::optional<std::vector<::features::profile::Achievements::Category>> Categories;

        static void Map(foundation::json::Mapper<DataResponse>& m);
    };
    std::optional<DataResponse> Data;

    static void Map(foundation::json::Mapper<UserCategoryResponse>& m);
};

// Brings achievements only, without User or categories, so nothing but the list can be taken from
// a search answer.
struct UserSearchResponse : core::network::BaseResponse {
    struct DataResponse {
        std::optional<std::vector<Achievement>> Achievements;

        static void Map(foundation::json::Mapper<DataResponse>& m);
    };
    std::optional<DataResponse> Data;

    static void Map(foundation::json::Mapper<UserSearchResponse>& m);
};

// The smallest achievement answer: the same User member as the overview, without its lists.
struct UserSummaryResponse : core::network::BaseResponse {
    struct DataResponse {
        std::optional<Achievements::User> User;

        static void Map(foundation::json::Mapper<DataResponse>& m);
    };
    std::optional<DataResponse> Data;

    static void Map(foundation::json::Mapper<UserSummaryResponse>& m);
};

// Holds a single Achievement where UserCategoryResponse holds a list, and no Categories, so an
// answer can update individual records but cannot replace a whole list.
struct UserRewardsCollectResponse : core::network::BaseResponse {
    struct DataResponse {
        std::optional<Achievements::User> User;
        std::optional<Achievements::Category> Category;
        std::optional<Achievements::Category> CategoryParent;
        std::optional<Achievements::Achievement> Achievement;

        static void Map(foundation::json::Mapper<DataResponse>& m);
    };
    std::optional<DataResponse> Data;

    static void Map(foundation::json::Mapper<UserRewardsCollectResponse>& m);
};

struct ShopDataResponse : core::network::BaseResponse {
    std::optional<ShopData> Payload;

    static void Map(foundation::json::Mapper<ShopDataResponse>& m);
};

// Payload has the same key as in ShopDataResponse but another shape, so the two answers cannot be
// parsed by each other's type.
struct ShopPurchaseResponse : core::network::BaseResponse {
    struct DataResponse {
        // Wallet and BoughtItem are separate optionals; check each one before applying it.
        std::optional<ShopInitData> Wallet;
        std::optional<ShopItem> BoughtItem;

        static void Map(foundation::json::Mapper<DataResponse>& m);
    };
    std::optional<DataResponse> Payload;

    static void Map(foundation::json::Mapper<ShopPurchaseResponse>& m);
};

// A call of the feature: session, resends, no error popup.
template <class R>
class AchievementsRequest : public core::network::GenericRequest<R> {
public:
    // The three flags are fixed here for the whole feature, since derived classes pass only a
    // path. Changing one changes the behaviour of all seven calls. The path is copied into a
    // std::string for the base.
    explicit AchievementsRequest(std::string_view path)
        : core::network::GenericRequest<R>(std::string(path), true, true, false) {}
};

class UserOverviewRequest : public AchievementsRequest<UserOverviewResponse> {
public:
    static constexpr std::string_view Path = "achievements/user/overview";
    // AchievementsRequest without arguments names the base already chosen above, so the response
    // type is stated once per class.
    UserOverviewRequest() : AchievementsRequest(Path) {}
};

class UserCategoryRequest : public AchievementsRequest<UserCategoryResponse> {
public:
    static constexpr std::string_view Path = "achievements/user/category";
    // Explicit, so that a bare string is not silently converted into a request; the other
    // one-argument requests do the same.
    explicit UserCategoryRequest(const std::string& slug);
};

class UserSearchRequest : public AchievementsRequest<UserSearchResponse> {
public:
    static constexpr std::string_view Path = "achievements/user/search";
    explicit UserSearchRequest(const std::string& phrase);
};

class UserSummaryRequest : public AchievementsRequest<UserSummaryResponse> {
public:
    static constexpr std::string_view Path = "achievements/user/summary";
    UserSummaryRequest() : AchievementsRequest(Path) {}
};

class UserRewardsCollectRequest : public AchievementsRequest<UserRewardsCollectResponse> {
public:
    // Both slugs are std::string parameters, so the compiler cannot catch swapped arguments: the
    // achievement comes first, the game second.
    static constexpr std::string_view Path = "achievements/user/stages/collect";
    // An empty slug is left out of the body.
    UserRewardsCollectRequest(const std::string& achievementSlug, const std::string& gameSlug);
};

class ShopDataRequest : public AchievementsRequest<ShopDataResponse> {
public:
    static constexpr std::string_view Path = "premiumshop/items";
    ShopDataRequest();
};

class ShopPurchaseRequest : public AchievementsRequest<ShopPurchaseResponse> {
public:
    static constexpr std::string_view Path = "premiumshop/bookItem";
    // Takes the item's id only; the currency is sent with ShopDataRequest and not here.
    explicit ShopPurchaseRequest(std::int64_t itemId);
};

}  // namespace features::profile::Achievements
