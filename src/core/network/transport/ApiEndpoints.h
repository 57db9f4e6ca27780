/*
 * Collects relative backend paths in one place, so that a path is changed here and not at its
 * callers. Most entries are compile-time views of literals and can be read at any time; three are
 * mutable strings shared by the whole process. A request hands its path to ApiManager, which puts
 * it behind the service URL and also uses it in log lines.
 */
#pragma once
// ApiEndpoints: the paths of the core backend calls. Features keep their own paths in their
// request classes.
//
//   auto request = std::make_shared<DeviceLoginRequest>();   // posts to ApiEndpoints::QuickSignUp
//
// Games, GamesClusters and OffersTrigger are plain statics that a build or a test may point
// elsewhere; the others are constants. The framework adds the leading "/" where a path has
// none (CosmeticItemsBuy already carries it).

#include <string>
#include <string_view>

namespace core::network {

// Static members alone, so no object is needed. A string_view does not turn into a std::string by
// itself: a caller that needs one writes std::string(ApiEndpoints::Init).
struct ApiEndpoints {
    static constexpr std::string_view Init = "init";
    static constexpr std::string_view Heartbeat = "heartbeat";
    static constexpr std::string_view Play = "play";
    static constexpr std::string_view RudevavScore = "rudevav/score";
    // Real strings, built at program start: the initializer of another global must not rely on
    // them being ready. An assignment is seen by every later reader, so a test has to put the old
    // value back, and a view taken earlier no longer holds.
    static inline std::string Games = "games/getAllGames";
    static inline std::string GamesClusters = "games/lobbyClusters";
    static inline std::string OffersTrigger = "offers/trigger";
    static constexpr std::string_view Bonus = "bonus";
    // Member name and path can differ widely; logs show the path, so search for that text.
    static constexpr std::string_view VideoReductionBonus = "video/magicWheel";
    static constexpr std::string_view VideoBook = "video/book";
    static constexpr std::string_view VideoBookable = "video/bookable";
    static constexpr std::string_view VideoBookRandom = "video/bookRandom";
    static constexpr std::string_view PaymentBarRewardCollect = "payment-bar/reward/collect";
    static constexpr std::string_view ShopInitData = "shop/v2/initData";
    // The version is part of the path, so this and the next entry are separate calls and changing
    // one leaves the other as it is.
    static constexpr std::string_view BonusesTriggerDailyShopBonusV2 =
        "bonuses/v2/triggerDailyShopBonus";
    static constexpr std::string_view BonusesTriggerDailyShopBonus =
        "bonuses/triggerDailyShopBonus";
    static constexpr std::string_view PaymentRedeemCoupon = "payment/redeemCoupon";
    static constexpr std::string_view CosmeticItemsActivate = "cosmetic-items/activate";
    // A comparison with the prefix "cosmetic-items/" misses this entry because of its leading
    // slash.
    static constexpr std::string_view CosmeticItemsBuy = "/cosmetic-items/buy";
    static constexpr std::string_view CosmeticItemsGet = "cosmetic-items/get";
    // Each store has an open and a close path that differ in the last segment; keep both on the
    // same store segment.
    static constexpr std::string_view PurchaseITunesOpen = "purchase/itunes/open";
    static constexpr std::string_view PurchaseITunesClose = "purchase/itunes/close";
    static constexpr std::string_view PurchasePlayStoreOpen = "purchase/playstore/open";
    static constexpr std::string_view PurchasePlayStoreClose = "purchase/playstore/close";
    static constexpr std::string_view PurchaseAmazonOpen = "purchase/amazon/open";
    static constexpr std::string_view PurchaseAmazonClose = "purchase/amazon/close";
    static constexpr std::string_view PurchaseWindowsStoreOpen = "purchase/windows/open";
    static constexpr std::string_view PurchaseWindowsStoreClose = "purchase/windows/close";
    static constexpr std::string_view UserSetNewsLetter = "user/setNewsletter";
    static constexpr std::string_view UserSetLocale = "user/setLocale";
    static constexpr std::string_view UserDeleteAccount = "user/deleteAccount";
    static constexpr std::string_view UserCancelDeleteAccount = "user/cancelDeleteAccount";
    static constexpr std::string_view FacebookConnect = "facebookConnect";
    static constexpr std::string_view FacebookLogin = "facebookLogin";
    static constexpr std::string_view SsoGoogle = "sso/google";
    static constexpr std::string_view SsoApple = "sso/apple";
    static constexpr std::string_view SsoKalvo = "sso/kalvo";
    static constexpr std::string_view Login = "login";
    static constexpr std::string_view SignUp = "signup";
    static constexpr std::string_view QuickSignUp = "quickSignup";
    static constexpr std::string_view UserLogin = "userLogin";
    static constexpr std::string_view LoginByMigrationToken = "loginByMigrationToken";
    static constexpr std::string_view ForgotPassword = "forgotPassword";
    static constexpr std::string_view FreshchatSetRestoreId = "fresh-desk/setRecoveryId";
};

}  // namespace core::network
