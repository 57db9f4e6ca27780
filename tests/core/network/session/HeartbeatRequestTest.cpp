#include <gtest/gtest.h>

#include "core/network/ApiFixture.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "foundation/UnixTime.h"

namespace heartbeattest {
namespace {

using namespace core::network;
namespace json = foundation::json;

// Names parameterised cases by their "name" member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

HeartbeatFacts Facts() {
    return {*core::Configuration::Version::Parse("3.2.1"), 7};
}

// A minimal accepted answer with the given events (a JSON array text) and extra top-level
// keys (a text of members, each followed by a comma).
std::string Body(const std::string& events, const std::string& extra = "",
                 const std::string& user = R"("id":"u-1","name":"Ada")") {
    return R"({"status":200,)" + extra + R"("user":{)" + user + R"(},"events":)" + events + "}";
}

std::string Event(const std::string& members) {
    return R"({"slug":"s-1","event_type":"race","sub_type":"daily",)" + members + "}";
}

const std::string kBlocks = R"("outputData":{},"settings":{},"mobileTeasers":{})";

class Heartbeat : public apitest::ApiTest {
protected:
    std::shared_ptr<HeartbeatRequest> Send(
        const std::string& answer, std::optional<std::vector<int>> notTraceable = std::nullopt) {
        auto request = std::make_shared<HeartbeatRequest>(notTraceable, Facts());
        request->Request();
        AnswerJson(answer);
        return request;
    }
    std::shared_ptr<HeartbeatResponse> Accepted(const std::string& answer) {
        auto request = Send(answer);
        EXPECT_TRUE(request->HasResponse()) << (request->Error() ? request->Error()->Message : "");
        return request->Response();
    }
};

TEST_F(Heartbeat, TheBodyCarriesItsFixedFieldsInOrder) {
    auto request = std::make_shared<HeartbeatRequest>(std::nullopt, Facts());
    EXPECT_EQ(request->Path(), "/heartbeat");
    EXPECT_EQ(request->PostData().ToJson(),
              R"({"deviceId":"device-1","sessionId":"session-abcdef123456","advertisingId":false,)"
              R"("version":"3.2.1","configRevision":7,"lobby":"social","screen":"splash"})");
    EXPECT_TRUE(request->HandleBadConnection());
    EXPECT_FALSE(request->ShowResponseErrorToUser());
}

TEST_F(Heartbeat, TheCallersCodesAreNotWrittenAsErrorLines) {
    auto quiet = Send(R"({"status":401,"errors":[{"code":115,"message":"banned"}]})",
                      std::vector<int>{4, 6, 115});
    EXPECT_EQ(quiet->Error()->ErrorStatusCode, 115);
    EXPECT_FALSE(Logged("<ErrorCode 115>"));
    Send(R"({"status":401,"errors":[{"code":115,"message":"banned"}]})");
    EXPECT_TRUE(Logged("<ErrorCode 115>"));
}

struct EventCase {
    const char* name;
    std::string event;
    bool kept;
    std::int32_t start = 0;
    std::int64_t order = 1;
    std::string output = "{}";
    std::string settings = "{}";
};

void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.name;
}

class HeartbeatEvents : public Heartbeat, public ::testing::WithParamInterface<EventCase> {};

TEST_P(HeartbeatEvents, AreReadByHand) {
    const EventCase& c = GetParam();
    auto response = Accepted(Body("[" + c.event + "]"));
    ASSERT_TRUE(response);
    ASSERT_EQ(response->Events.size(), c.kept ? 1u : 0u);
    if (!c.kept) {
        return;
    }
    const auto& e = response->Events[0];
    EXPECT_EQ(e.Start, c.start);
    EXPECT_EQ(e.Order, c.order);
    EXPECT_EQ(e.OutputDataAsJson, c.output);
    EXPECT_EQ(e.SettingsDataAsJson, c.settings);
    EXPECT_EQ(e.Id(), "racedaily");
}

constexpr std::int32_t kNoTime = EventConfigResponseData::kUnreadableTime;

INSTANTIATE_TEST_SUITE_P(
    Cases, HeartbeatEvents,
    ::testing::Values(
        EventCase{"StartAsText", Event(R"("start":"1700000000",)" + kBlocks), true, 1700000000},
        EventCase{"StartAsNumber", Event(R"("start":1700000000,)" + kBlocks), true, 1700000000},
        EventCase{"StartAbsent", Event(kBlocks), true, kNoTime},
        EventCase{"StartAWord", Event(R"("start":"soon",)" + kBlocks), true, kNoTime},
        EventCase{"StartOutOfRange", Event(R"("start":"99999999999",)" + kBlocks), true, kNoTime},
        EventCase{"OrderThree", Event(R"("order":3,)" + kBlocks), true, kNoTime, 3},
        EventCase{"OrderNull", Event(R"("order":null,)" + kBlocks), true, kNoTime, 1},
        EventCase{"MinVersionAbove",
                  Event(R"("outputData":{"minVersion":"3.3"},"settings":{},"mobileTeasers":{})"),
                  false},
        EventCase{"MinVersionEqual",
                  Event(R"("outputData":{"minVersion":"3.2.1"},"settings":{},"mobileTeasers":{})"),
                  true, kNoTime, 1, R"({"minVersion":"3.2.1"})"},
        EventCase{"MaxVersionBelow",
                  Event(R"("outputData":{"maxVersion":"3.2"},"settings":{},"mobileTeasers":{})"),
                  false},
        EventCase{"EmptyBoundIsNoBound",
                  Event(R"("outputData":{"minVersion":""},"settings":{},"mobileTeasers":{})"), true,
                  kNoTime, 1, R"({"minVersion":""})"},
        EventCase{"OutputEmptyList", Event(R"("outputData":[],"settings":{},"mobileTeasers":{})"),
                  true, kNoTime, 1, "{}"},
        EventCase{
            "EmptyListsBecomeObjects",
            Event(R"("outputData":{},"settings":{"prizes":[],"tiers":[[]]},"mobileTeasers":[])"),
            true, kNoTime, 1, "{}", R"({"prizes":{},"tiers":[{}]})"},
        EventCase{
            "BracketsInsideTextsStay",
            Event(R"("outputData":{"[]":"a[]"},"settings":{"label":"[]","q":"\"[]\\","x":[]},)"
                  R"("mobileTeasers":{})"),
            true, kNoTime, 1, R"({"[]":"a[]"})", R"({"label":"[]","q":"\"[]\\","x":{}})"}),
    CaseName());

struct FailureCase {
    const char* name;
    std::string answer;
    std::string line;  // what the error line names
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class HeartbeatFailures : public Heartbeat, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HeartbeatFailures, FailTheWholeAnswer) {
    const FailureCase& c = GetParam();
    auto request = Send(c.answer);
    EXPECT_FALSE(request->HasResponse());
    ASSERT_TRUE(request->Error());
    EXPECT_EQ(request->Error()->Message, "Error while finalizing response");
    EXPECT_TRUE(Logged(c.line)) << c.line;
}

const std::string kGood = Event(kBlocks);

INSTANTIATE_TEST_SUITE_P(
    Cases, HeartbeatFailures,
    ::testing::Values(
        FailureCase{"NoUser", R"({"status":200,"events":[]})", "names no user id"},
        FailureCase{"NoUserId", Body("[]", "", R"("name":"Ada")"), "names no user id"},
        FailureCase{"EventsMissing", R"({"status":200,"user":{"id":"u-1"}})",
                    "\"events\" is missing or not a list"},
        FailureCase{"EventsNotAList", R"({"status":200,"user":{"id":"u-1"},"events":{}})",
                    "\"events\" is missing or not a list"},
        FailureCase{
            "SecondEventLacksSettings",
            Body("[" + kGood + R"(,{"slug":"broken-2","outputData":{},"mobileTeasers":{}}])"),
            "event 1 'broken-2': \"settings\" is missing"},
        FailureCase{"EventLacksOutputData",
                    Body(R"([{"slug":"x","settings":{},"mobileTeasers":{}}])"),
                    "event 0 'x': \"outputData\" is missing"},
        FailureCase{"EventLacksTeasers", Body(R"([{"slug":"x","outputData":{},"settings":{}}])"),
                    "event 0 'x': \"mobileTeasers\" is missing"},
        FailureCase{"OutputDataAListWithEntries",
                    Body(R"([{"slug":"x","outputData":[1],"settings":{},"mobileTeasers":{}}])"),
                    "event 0 'x': \"outputData\" is a list with entries"},
        FailureCase{"MinVersionNoVersion",
                    Body(R"([{"slug":"x","outputData":{"minVersion":"v3"},"settings":{},)"
                         R"("mobileTeasers":{}}])"),
                    "event 0 'x': \"minVersion\" 'v3' is not a version"},
        FailureCase{"EventNotAnObject", Body("[5]"), "event 0: not an object"},
        FailureCase{"SplitTestsNotAnObject", Body("[]", "", R"("id":"u-1","splitTests":["a"])"),
                    "\"user\".\"splitTests\" is not an object"}),
    CaseName());

TEST_F(Heartbeat, EventsKeepTheirDocumentOrder) {
    auto response = Accepted(Body(R"([{"slug":"zeta",)" + kBlocks + R"(},{"slug":"alpha",)" +
                                  kBlocks + R"(},{"slug":"mid",)" + kBlocks + "}]"));
    ASSERT_TRUE(response);
    ASSERT_EQ(response->Events.size(), 3u);
    EXPECT_EQ(response->Events[0].Slug, "zeta");
    EXPECT_EQ(response->Events[1].Slug, "alpha");
    EXPECT_EQ(response->Events[2].Slug, "mid");
}

TEST(EventConfig, EqualityIgnoresTheSlugButNotTheOrder) {
    EventConfigResponseData a("slug-a", "race");
    EventConfigResponseData b("slug-b", "race");
    EXPECT_EQ(a, b);
    b.Order = 2;
    EXPECT_NE(a, b);
}

TEST_F(Heartbeat, UnlockLevelsPreferTheFeatureList) {
    auto response = Accepted(Body("[]", R"("featureList":{"shop":{"unlockLevel":5}},)"
                                        R"("eventList":{"shop":{"unlockLevel":9},)"
                                        R"("race":{"unlockLevel":2,"flagLevel":1}},)"));
    ASSERT_TRUE(response);
    const std::map<std::string, HeartbeatResponse::UnlockConfig> expected = {{"shop", {5, 0}},
                                                                             {"race", {2, 1}}};
    EXPECT_EQ(response->FeatureUnlockConfig, expected);
}

TEST_F(Heartbeat, AFeatureListThatIsNoObjectLeavesTheUnlockLevelsAsReadByName) {
    auto response = Accepted(Body(
        "[]", R"("featureList":["shop"],"featureUnlockConfig":{"clubs":{"unlockLevel":15}},)"));
    ASSERT_TRUE(response);
    ASSERT_EQ(response->FeatureUnlockConfig.size(), 1u);
    EXPECT_EQ(response->FeatureUnlockConfig.at("clubs").UnlockLevel, 15);
}

TEST_F(Heartbeat, TheInventoryComesOnlyFromTheUserBlock) {
    auto without = Accepted(Body("[]", R"("inventory":{"active":{"a":1}},)"));
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->Inventory);

    auto with = Accepted(
        Body("[]", "", R"("id":"u-1","inventory":{"active":{"xp":{"id":1}},"available":{"c":3}})"));
    ASSERT_TRUE(with && with->Inventory);
    ASSERT_EQ(with->Inventory->Active.size(), 1u);
    EXPECT_EQ(with->Inventory->Active[0].first, "xp");
    ASSERT_EQ(with->Inventory->Available.size(), 1u);
}

TEST_F(Heartbeat, SplitTestsAreTexts) {
    auto response =
        Accepted(Body("[]", "", R"("id":"u-1","splitTests":{"lobby":"b","bars":3,"on":true})"));
    ASSERT_TRUE(response);
    const std::map<std::string, std::string> expected = {
        {"lobby", "b"}, {"bars", "3"}, {"on", "true"}};
    EXPECT_EQ(response->User->SplitTests, expected);
}

TEST_F(Heartbeat, MembersOfTheWrongTypeAreSkippedSilentlyOnlyWhereMarked) {
    auto response = Accepted(
        Body("[]", R"("magicWheelBonus":"none","dailyShopBonus":"none",)",
             R"("id":"u-1","supportBlock":"x","level":"high","casinoActive":"vantaro","wallet":)"
             R"({"chips":125000,"real":2})"));
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->MagicWheelBonus);
    EXPECT_EQ(response->User->Casino, "vantaro");
    EXPECT_EQ(response->User->Wallet.Chips, 125000);
    EXPECT_FALSE(Logged("'supportBlock'"));
    EXPECT_FALSE(Logged("'magicWheelBonus'"));
    EXPECT_TRUE(Logged("'dailyShopBonus'"));
    EXPECT_TRUE(Logged("'level'"));
}

TEST_F(Heartbeat, TheFeatureBlocksAreReadByTheirWireKeys) {
    const int later = foundation::UnixTime::CurrentTime() + 3600;
    auto response = Accepted(Body(
        "[]",
        R"("paymentMulti":{"value":1.5,"expire":)" + std::to_string(later) +
            R"(},"jokerMulti":{"value":1.0,"expire":)" + std::to_string(later) +
            R"(},"subscriptions":{"dlb-chips":{"shop_item":"sub-1","book_next":1700000000,)"
            R"("created":"2024-03-01T12:30:00Z"}},"premiumData":{"book_next":17},)"
            R"("magicWheelBonus":{"detail":{"bonusMagicwheel_amount":1500.5}},)"
            R"("matchThree":{"active":true},"rudevavV2":{"rudevavStatus":"NEW"},)"
            R"("userCosmetics":[{"itemSlug":"hat-1","group":2,"status":"active"}],)"
            R"("socketConfigs":{"casinoSocket":{"ssl":false,"host":"127.0.0.1","port":4100}},)"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->PaymentMulti->Active());
    EXPECT_FALSE(response->JokerMulti->Active());
    const auto& chips = *response->Subscriptions->Chips;
    EXPECT_EQ(chips.ShopItem, "sub-1");
    EXPECT_EQ(chips.NextBook, 1700000000);
    ASSERT_TRUE(chips.Created);
    EXPECT_EQ(chips.Created->kind, foundation::DateTimeKind::Utc);
    EXPECT_EQ(foundation::UnixTime::ToTimestamp(*chips.Created), 1709296200);
    EXPECT_FALSE(response->Subscriptions->Jokers);
    EXPECT_EQ(response->PremiumData->BookNextTime, 17);
    EXPECT_FLOAT_EQ(response->MagicWheelBonus->Detail->Amount, 1500.5f);
    EXPECT_EQ(response->MagicWheelBonus->AllFields, std::vector<std::int32_t>(20, 0));
    EXPECT_TRUE(response->MatchThree->Inventory);
    EXPECT_TRUE(response->RudevavV2->IsCollectAble());
    ASSERT_EQ(response->UserCosmetics->size(), 1u);
    EXPECT_TRUE((*response->UserCosmetics)[0].Equipped());
    EXPECT_EQ(response->SocketConfigs->CasinoSocket->Port, 4100);
    EXPECT_FALSE(response->SignUpReminder);
    EXPECT_FALSE(response->Update);
}

}  // namespace
}  // namespace heartbeattest
