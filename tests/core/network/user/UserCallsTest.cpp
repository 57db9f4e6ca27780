/*
 * Checks the user calls one by one without a network: what each request puts in its body, and what
 * each answer changes in the user data. A test starts a request, which lands in the fixture's sent
 * list, and then feeds it an answer with AnswerJson. The effects are read from a live data manager
 * that the fixture has filled with a known user. Bodies, avatar answers and bonus balances are
 * tables of named cases, so a new case needs just a new row. Tests without callbacks look at the
 * user data alone, while the others also catch the answer or the error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/DataFixture.h"
#include "core/network/ApiFixture.h"
#include "core/network/requests/user/AvatarItemsRequests.h"
#include "core/network/requests/user/BonusesTriggerDailyShopBonusRequest.h"
#include "core/network/requests/user/DailyShopBonusResponse.h"
#include "core/network/requests/user/GetAvatarDataCompetition2Request.h"
#include "core/network/requests/user/UserRequests.h"
#include "support/CasePrinter.h"

namespace apitest {
namespace {

using core::data::DataManager;
using datatest::DataApp;

// Left without its closing brace on purpose: the body test appends a case's fields and then "}".
// With no fields the result is just the device and session ids.
constexpr const char* kEnvelope = R"({"deviceId":"device-1","sessionId":"session-abcdef123456")";

// The emulated backend answers on the fake transport; the user data of a live data manager
// takes the answers.
class UserCallsTest : public ApiTest {
protected:
    // The starting values that the tests compare against: 1000 chips, locale en_GB, avatar old.png
    // and no cosmetics. Changing one of them changes what "nothing happened" looks like further
    // down.
    UserCallsTest() {
        manager = &app.Load();
        user().Set(Block(R"({"id":"u-1","name":"Ada","wallet":{"chips":1000},"locale":"en_GB",
                             "avatar":"old.png","level":3})"));
    }

    static core::network::UserResponseData Block(const std::string& text) {
        return json::Parse<core::network::UserResponseData>(text, "user");
    }
    core::data::Data::UserData& user() { return manager->User(); }

    coretest::DeviceOverride device;
    DataApp app{loop};
    DataManager* manager = nullptr;
};

// --- Bodies and paths

struct BodyCase {
    const char* name;
    // A factory rather than a finished request, because the table is built when the tests are
    // registered, before a fixture exists. The request is made inside the test body instead.
    std::function<std::shared_ptr<BaseRequest>()> make;
    const char* path;
    const char* fields;  // after "deviceId" and "sessionId"
};

class UserCallBodies : public UserCallsTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(UserCallBodies, CarryTheSessionAndTheirFieldsInOrder) {
    const auto& c = GetParam();
    auto request = c.make();
    EXPECT_EQ(request->Path(), c.path);
    // Compares the whole text, so the order of the fields counts as well as their values.
    EXPECT_EQ(request->PostData().ToJson(), std::string(kEnvelope) + c.fields + "}");
    EXPECT_TRUE(request->HandleBadConnection());
    EXPECT_FALSE(request->ShowResponseErrorToUser());
}

// The arguments are taken and captured by value, so the factory owns them and can run long after
// the table's temporaries are gone. Make<AvatarItemsBuyRequest>(Slugs{"a"}) passes a list on to
// the constructor, while a std::string passes a single slug.
template <class R, class... A>
std::function<std::shared_ptr<BaseRequest>()> Make(A... args) {
    return [=] { return std::make_shared<R>(args...); };
}

using Slugs = std::vector<std::string>;

// The rows pin the less obvious encodings: the newsletter flag travels as the string "1" or "0",
// user ids are joined by a space, and a single slug is still sent as a list. The lambda at the end
// names each test after its row, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Calls, UserCallBodies,
    ::testing::Values(
        BodyCase{"SetLocale", Make<UserSetLocaleRequest>(std::string("de_DE")), "/user/setLocale",
                 R"(,"locale":"de_DE")"},
        BodyCase{"NewsletterOn", Make<UserSetNewsLetterRequest>(true), "/user/setNewsletter",
                 R"(,"newsletter":"1")"},
        BodyCase{"NewsletterOff", Make<UserSetNewsLetterRequest>(false), "/user/setNewsletter",
                 R"(,"newsletter":"0")"},
        BodyCase{"UploadAvatar", Make<UserUploadAvatarRequest>(std::string("aGVsbG8=")),
                 "/user/uploadAvatar",
                 R"(,"imageName":"usercapture.jpg","imageBase64":"aGVsbG8=")"},
        BodyCase{"RestoreId", Make<StoreRestoreIdRequest>(std::string("fc-restore-1")),
                 "/fresh-desk/setRecoveryId", R"(,"recoveryId":"fc-restore-1")"},
        BodyCase{"AvatarDataCompetition", Make<GetAvatarDataCompetition2Request>(Slugs{"u1", "u2"}),
                 "/competitions2/getAvatarData", R"(,"userIds":"u1 u2")"},
        BodyCase{"ItemsGet", Make<AvatarItemsGetRequest>(), "/cosmetic-items/get", ""},
        BodyCase{"ItemsBuyOne", Make<AvatarItemsBuyRequest>(std::string("hat_red")),
                 "/cosmetic-items/buy", R"(,"itemSlugs":["hat_red"])"},
        BodyCase{"ItemsBuyMany", Make<AvatarItemsBuyRequest>(Slugs{"hat_red", "frame_gold"}),
                 "/cosmetic-items/buy", R"(,"itemSlugs":["hat_red","frame_gold"])"},
        BodyCase{"ItemsActivate", Make<AvatarItemsActivateRequest>(Slugs{"a", "b"}),
                 "/cosmetic-items/activate", R"(,"itemSlugs":["a","b"])"},
        BodyCase{"DailyShopBonus", Make<BonusesTriggerDailyShopBonusRequest>(),
                 "/bonuses/triggerDailyShopBonus", ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UserCallsTest, TheBuyPathGoesOutWithOneSlash) {
    std::make_shared<AvatarItemsBuyRequest>(std::string("hat_red"))->Request();
    // Starting the request is enough to put it into sent; no answer is needed to check the
    // address.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/cosmetic-items/buy");
}

// --- Language

TEST_F(UserCallsTest, ALocaleOfAnotherLengthNeverReachesTheNetwork) {
    // Lengths 2, 0, 7 and 4. The refused locales on either side of the five characters of "de_DE"
    // show that shorter and longer ones both fail.
    for (const char* locale : {"de", "", "de_DE_x", "deDE"}) {
        try {
            // The constructor itself throws, so an invalid request object never exists. Reaching
            // the next line means that the locale was accepted.
            UserSetLocaleRequest request(locale);
            ADD_FAILURE() << "accepted " << locale;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(),
                      "The locale (" + std::string(locale) + ") was not formatted correctly!");
        }
    }
    // Checked after the loop, so it covers all four locales at once.
    EXPECT_TRUE(sent.empty());
}

TEST_F(UserCallsTest, AnAcceptedLocaleBecomesTheUsers) {
    std::make_shared<UserSetLocaleRequest>("de_DE")->Request();
    // The answer carries no locale, so the new value must come from the request once the backend
    // has agreed.
    AnswerJson(R"({"status":200})");
    EXPECT_EQ(user().LocaleLong(), "de_DE");
}

TEST_F(UserCallsTest, ARefusedLocaleIsLoggedAndKept) {
    std::optional<RequestError> failure;
    // Well formed but unknown to the backend, so it passes the constructor's check and is refused
    // by the answer instead.
    std::make_shared<UserSetLocaleRequest>("xx_YY")->Request(
        {}, [&](const RequestError& e) { failure = e; });
    AnswerJson(R"({"status":400,"errors":[{"code":31,"message":"unsupported"}]})");
    ASSERT_TRUE(failure);
    // The error code is taken from the entry in errors, 31, and not from the outer status, 400.
    EXPECT_EQ(failure->ErrorStatusCode, 31);
    EXPECT_EQ(user().LocaleLong(), "en_GB");
    EXPECT_TRUE(Logged("Couldn't change language to: xx_YY"));
}

// --- Newsletter and avatar

TEST_F(UserCallsTest, TheNewsletterAnswerReplacesTheUserBlock) {
    std::make_shared<UserSetNewsLetterRequest>(true)->Request();
    // The block is sent whole, wallet and level included, because it takes the place of the stored
    // one.
    AnswerJson(R"({"status":200,"user":{"id":"u-1","name":"Ada","newsletter":1,"level":3,
                   "wallet":{"chips":1000}}})");
    EXPECT_TRUE(user().NewsletterOptIn());
    EXPECT_EQ(user().WalletChips(), 1000);
}

// A block without an id is dropped as a unit: neither the name Eve nor the newsletter flag gets
// through. The call itself still succeeds, so the log line is the sign that something was refused.
TEST_F(UserCallsTest, ANewsletterAnswerWithoutUserIdChangesNothing) {
    bool succeeded = false;
    std::make_shared<UserSetNewsLetterRequest>(true)->Request(
        [&](const auto&) { succeeded = true; });
    AnswerJson(R"({"status":200,"user":{"name":"Eve","newsletter":1}})");
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(user().UserName(), "Ada");
    EXPECT_FALSE(user().NewsletterOptIn());
    EXPECT_TRUE(Logged("Error while applying a user block: Malformed SessionResponse.User"));
}

// One answer to an upload and the avatar expected afterwards; "old.png" is the fixture's value and
// means that the avatar was left alone.
struct AvatarCase {
    const char* name;
    const char* answer;
    const char* avatar;
};

using testsupport::PrintTo;

class UploadAvatar : public UserCallsTest, public ::testing::WithParamInterface<AvatarCase> {};

TEST_P(UploadAvatar, TakesTheBigPictureOfTheAnswer) {
    std::make_shared<UserUploadAvatarRequest>("aGVsbG8=")->Request();
    AnswerJson(GetParam().answer);
    EXPECT_EQ(user().Avatar(), GetParam().avatar);
}

// Besides a missing big picture, the rows cover userAvatars sent as an empty array instead of an
// object and not sent at all. Neither may fail the call or blank the avatar.
INSTANTIATE_TEST_SUITE_P(
    Calls, UploadAvatar,
    ::testing::Values(
        AvatarCase{
            "Big",
            R"({"status":200,"userAvatars":{"upload":{"big":"new-big.jpg","small":"s.jpg"}}})",
            "new-big.jpg"},
        AvatarCase{"NoBig", R"({"status":200,"userAvatars":{"upload":{"small":"s.jpg"}}})",
                   "old.png"},
        AvatarCase{"NoUpload", R"({"status":200,"userAvatars":[]})", "old.png"},
        AvatarCase{"Nothing", R"({"status":200})", "old.png"}),
    [](const auto& param) { return std::string(param.param.name); });

// --- Cosmetic items

TEST_F(UserCallsTest, ActivatingWearsWhatTheBackendEquipped) {
    int changes = 0;
    // Subscribed before the request starts, so that the count covers the whole call.
    user().CosmeticChanged.Subscribe([&](auto&) { ++changes; });
    std::make_shared<AvatarItemsActivateRequest>(Slugs{"a", "b"})->Request();
    // Two items are asked for and both are owned, but the backend lists just "a" as active. The
    // user data must follow cosmeticsActive, not the request or cosmeticsUser.
    AnswerJson(R"({"status":200,"cosmeticsActive":[{"itemSlug":"a","group":2,"status":"active"}],
                   "cosmeticsUser":[{"itemSlug":"a","group":2},{"itemSlug":"b","group":4}],
                   "cosmeticsCatalog":[]})");
    ASSERT_TRUE(user().EquippedCosmetics().has_value());
    ASSERT_EQ(user().EquippedCosmetics()->size(), 1u);
    EXPECT_EQ(user().EquippedCosmetics()->at(0).ItemSlug, "a");
    // Applying the answer raises the event once, however many lists the answer holds.
    EXPECT_EQ(changes, 1);
}

TEST_F(UserCallsTest, AFailedActivationChangesNothing) {
    std::optional<RequestError> failure;
    std::make_shared<AvatarItemsActivateRequest>(Slugs{"a"})
        ->Request({}, [&](const RequestError& e) { failure = e; });
    AnswerJson(R"({"status":403,"errors":[{"code":12,"message":"not owned"}]})");
    ASSERT_TRUE(failure);
    // The fixture's user has no cosmetics, so the optional must still be unset; an empty list
    // would already count as a change.
    EXPECT_FALSE(user().EquippedCosmetics().has_value());
}

TEST_F(UserCallsTest, TheCatalogueTellsOwnedItemsFromItemsForSale) {
    std::shared_ptr<AvatarItemsResponse> answer;
    std::make_shared<AvatarItemsGetRequest>()->Request([&](const auto& r) { answer = r; });
    // The two catalogue entries differ on purpose: frame_gold has a shop price and is missing from
    // cosmeticsUser, while hat_red has no shop part and is listed there. The group appears both as
    // the name "hat" and as a number, and both forms must parse.
    AnswerJson(R"({"status":200,
        "cosmeticsActive":[{"itemSlug":"hat_red","group":"hat","status":"active"}],
        "cosmeticsUser":[{"itemSlug":"hat_red","group":2,"status":"active"}],
        "cosmeticsCatalog":[{"itemSlug":"frame_gold","group":4,"shop":{"jokerPrice":40}},
                            {"itemSlug":"hat_red","group":2}]})");
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->CosmeticsCatalog.size(), 2u);
    const auto& forSale = answer->CosmeticsCatalog[0];
    EXPECT_FALSE(forSale.Purchased());
    EXPECT_EQ(forSale.JokerPrice(), 40);
    // The number 4 in the answer is read as the Frame group.
    EXPECT_EQ(forSale.Group, AvatarCosmeticData::GroupType::Frame);
    const auto& owned = answer->CosmeticsCatalog[1];
    EXPECT_TRUE(owned.Purchased());
    // An entry without a shop part reads as price 0 rather than as an error.
    EXPECT_EQ(owned.JokerPrice(), 0);
    EXPECT_TRUE(answer->CosmeticsActive[0].Equipped());
    // The catalogue entry has no status while the user's entry is active, yet the two compare
    // equal, so equality does not rest on the status text.
    EXPECT_TRUE(owned == answer->CosmeticsUser[0]);
    EXPECT_FALSE(user().EquippedCosmetics().has_value());  // only activating equips
}

// --- Other players' avatars

TEST_F(UserCallsTest, CompetitionAvatarDataIsReadByUserId) {
    std::shared_ptr<GetAvatarDataCompetition2Response> answer;
    std::make_shared<GetAvatarDataCompetition2Request>(Slugs{"u1", "u2"})
        ->Request([&](const auto& r) { answer = r; });
    // The players sit two levels down, under getAvatarData and data, keyed by user id. The second
    // one leaves out the avatar, league and cosmetics, which must not spoil the parse.
    AnswerJson(R"({"status":200,"getAvatarData":{"data":{
        "u1":{"_id":"u1","name":"Ada","avatarUrl":"/a/u1.png","league":{"division":3},
              "cosmetics":[{"itemSlug":"hat_red","group":2}]},
        "u2":{"_id":"u2","name":"Bo"}}}})");
    ASSERT_NE(answer, nullptr);
    ASSERT_TRUE(answer->Payload.has_value());
    ASSERT_EQ(answer->Payload->Data.size(), 2u);
    const auto& ada = answer->Payload->Data.at("u1");
    EXPECT_EQ(ada.Id, "u1");
    EXPECT_EQ(ada.AvatarUrl, "/a/u1.png");
    EXPECT_EQ(ada.League.Division, 3);
    ASSERT_EQ(ada.Cosmetics.size(), 1u);
    EXPECT_EQ(answer->Payload->Data.at("u2").Name, "Bo");
}

// --- The daily shop bonus

struct BonusCase {
    const char* name;
    // balance is what the answer reports, and wallet is what the user should hold afterwards,
    // starting from the fixture's 1000 chips.
    std::int64_t balance;
    std::int64_t wallet;
};

class DailyShopBonus : public UserCallsTest, public ::testing::WithParamInterface<BonusCase> {};

// The wallet takes the larger of its own amount and the reported balance. The bonus of 2500 is not
// added on top: a balance of 1100 gives 1100, not 3600.
TEST_P(DailyShopBonus, SetsTheBonusAndRaisesTheWalletOnly) {
    std::make_shared<BonusesTriggerDailyShopBonusRequest>()->Request();
    // The raw string is cut in two so that the case's balance can be inserted as a number.
    AnswerJson(R"({"status":200,"bonus":{"bonuses":{"nextStepAmountOverall":2500,"nextBook":86400},
                   "balance":)" +
               std::to_string(GetParam().balance) + R"(,"jokers":12}})");
    EXPECT_EQ(user().WalletChips(), GetParam().wallet);
    EXPECT_EQ(user().DailyShopChipsBonus().Amount, 2500);
    // The countdown starts at 86400 seconds; the 400 seconds of slack absorb the time that passes
    // before the check.
    EXPECT_GT(user().DailyShopChipsBonus().NextBookIn(), std::chrono::seconds(86000));
}

// One row on each side of the starting 1000 chips and one exactly on it. LowerBalance matters
// most: 900 must not take chips away.
INSTANTIATE_TEST_SUITE_P(Calls, DailyShopBonus,
                         ::testing::Values(BonusCase{"LowerBalance", 900, 1000},
                                           BonusCase{"SameBalance", 1000, 1000},
                                           BonusCase{"HigherBalance", 1100, 1100}),
                         [](const auto& param) { return std::string(param.param.name); });

// Parses the response type directly, so it needs neither the fixture nor a request.
TEST(DailyShopBonusResponseTest, OptionalBalancesStayAbsent) {
    const auto full = json::Parse<core::network::DailyShopBonusResponse>(
        R"({"status":200,"bonus":{"bonuses":{"chips":{"slug":"c","amount":5,"nextBook":10},
             "spins":{"slug":"s","targetValue":"book-of-gold","nextBookTime":99}},
             "balance":700,"jokers":3}})");
    EXPECT_EQ(full.Bonus.Bonuses.Chips.Amount, 5);
    EXPECT_EQ(full.Bonus.Bonuses.Spins.TargetValue, "book-of-gold");
    EXPECT_EQ(full.Bonus.Bonuses.Spins.NextBookTime, 99);
    EXPECT_EQ(full.Bonus.Balance, 700);
    EXPECT_EQ(full.Bonus.Jokers, 3);
    // Two ways to be missing: balance is an explicit null and jokers is not there at all. Both
    // must read as unset, so that no balance can be told apart from a balance of 0.
    const auto bare = json::Parse<core::network::DailyShopBonusResponse>(
        R"({"status":200,"bonus":{"bonuses":{},"balance":null}})");
    EXPECT_FALSE(bare.Bonus.Balance.has_value());
    EXPECT_FALSE(bare.Bonus.Jokers.has_value());
}

}  // namespace
}  // namespace apitest
