#include "SessionFixture.h"
#include "support/CasePrinter.h"

namespace sessiontest {
namespace {

struct ValidateCase {
    const char* name;
    bool request;
    int httpStatus;  // of the error; 0 for a request without error
    int code;
    Outcome expected;
};

void PrintTo(const ValidateCase& c, std::ostream* out) {
    *out << c.name;
}

class ValidateResultTable : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(ValidateResultTable, ClassifiesTheRequest) {
    const ValidateCase& c = GetParam();
    std::shared_ptr<apitest::TestRequest> request;
    if (c.request) {
        request = std::make_shared<apitest::TestRequest>("heartbeat", true, false);
        if (c.httpStatus != 0) {
            request->SetError(
                std::make_shared<core::network::RequestError>(c.httpStatus, "failed", "", c.code));
        }
    }
    EXPECT_EQ(Session::ValidateResult(request.get()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateResultTable,
    ::testing::Values(ValidateCase{"NoRequest", false, 0, 0, Outcome::Expired},
                      ValidateCase{"Success", true, 0, 0, Outcome::Loaded},
                      ValidateCase{"NoResponseAnyCode", true, -1, 6, Outcome::Error},
                      ValidateCase{"Status500BeforeCode6", true, 500, 6, Outcome::Error},
                      ValidateCase{"Deleted", true, 200, 4, Outcome::Deleted},
                      ValidateCase{"Expired", true, 200, 6, Outcome::Expired},
                      ValidateCase{"Banned", true, 200, 115, Outcome::Banned},
                      ValidateCase{"OtherCode", true, 200, 7, Outcome::Error}),
    CaseName());

class SessionValidation : public SessionTest {};

TEST_F(SessionValidation, WithoutStoredSessionNothingIsSentAndTheOutcomeIsExpired) {
    Session& s = Start();
    auto task = s.LoadInitialSessionDataAsync(std::vector<int>{4, 6, 115});
    const auto result = Await(task);
    EXPECT_EQ(result.type, Outcome::Expired);
    EXPECT_EQ(result.request, nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SessionValidation, AnAnsweredHeartbeatIsLoadedAndRaisesSessionUpdated) {
    LastSession stored;
    stored.SessionId = "session-0123456789";
    StoreLogin(stored);
    Session& s = Start();
    int updated = 0;
    auto sub = s.SessionUpdated.SubscribeScoped([&](const auto&) { ++updated; });
    Session::SetNumSessionLoadErrors(2);

    auto task = s.LoadInitialSessionDataAsync(std::vector<int>{4, 6, 115});
    loop.RunFrame();
    const json::Value body = Respond("heartbeat", HeartbeatAnswer("u-7"));
    const auto result = Await(task);

    EXPECT_EQ(body["sessionId"].AsString(), "session-0123456789");
    EXPECT_EQ(result.type, Outcome::Loaded);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(Session::NumSessionLoadErrors(), 0);
}

TEST_F(SessionValidation, IgnoredCodesAreNotWrittenAsErrorLines) {
    LastSession stored;
    stored.SessionId = "session-0123456789";
    StoreLogin(stored);
    Session& s = Start();

    auto quiet = s.LoadInitialSessionDataAsync(std::vector<int>{4, 6, 115});
    loop.RunFrame();
    Respond("heartbeat", ErrorAnswer(401, 115));
    EXPECT_EQ(Await(quiet).type, Outcome::Banned);
    EXPECT_FALSE(Logged("<ErrorCode 115>"));

    auto loud = s.LoadInitialSessionDataAsync(std::nullopt);
    loop.RunFrame();
    Respond("heartbeat", ErrorAnswer(401, 115));
    EXPECT_EQ(Await(loud).type, Outcome::Banned);
    EXPECT_TRUE(Logged("<ErrorCode 115>"));
}

// Three start-up validations in a row without user data: the third asks the player to log in,
// whatever the error; the count survives a reload and a validation with user data resets it.
TEST_F(SessionValidation, TheThirdValidationWithoutUserDataAsksForALoginAcrossReloads) {
    LastSession stored;
    stored.SessionId = "session-0123456789";
    StoreLogin(stored);
    const std::vector<Outcome> expected = {Outcome::Error, Outcome::Deleted, Outcome::UserLogin,
                                           Outcome::Error};
    const std::vector<std::string> answers = {ErrorAnswer(500, 9), ErrorAnswer(401, 4),
                                              ErrorAnswer(401, 4), ErrorAnswer(500, 9)};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        Session& s = Start();  // every start is a reload: a new Session
        auto task = s.LoadInitialSessionDataAsync(std::vector<int>{4, 6, 115});
        loop.RunFrame();
        Respond("heartbeat", answers[i]);
        EXPECT_EQ(Await(task).type, expected[i]) << "validation " << i;
    }
    EXPECT_EQ(Session::NumSessionLoadErrors(), 1);
    EXPECT_TRUE(Logged("[session] To many session load errors"));

    Session& s = Start();
    auto task = s.LoadInitialSessionDataAsync(std::nullopt);
    loop.RunFrame();
    Respond("heartbeat", HeartbeatAnswer("u-1"));
    EXPECT_EQ(Await(task).type, Outcome::Loaded);
    EXPECT_EQ(Session::NumSessionLoadErrors(), 0);
}

struct RestoreCase {
    const char* name;
    std::string importedId;
    std::string backendId;
    std::string expectedEvent;
};

using testsupport::PrintTo;

class RestoredSessionCheck : public SessionTest,
                             public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoredSessionCheck, TheFirstValidationComparesTheImportedUserOnce) {
    const RestoreCase& c = GetParam();
    LastSession stored;
    stored.SessionId = "session-0123456789";
    StoreLogin(stored);
    foundation::LocalStorage::SetPlayerPref("dizov2d_session_restored", true);
    foundation::LocalStorage::SetPlayerPref("dizov2d_userid", c.importedId);
    Session& s = Start();
    for (int run = 0; run < 2; ++run) {
        auto task = s.LoadInitialSessionDataAsync(std::nullopt);
        loop.RunFrame();
        Respond("heartbeat", HeartbeatAnswer(c.backendId));
        EXPECT_EQ(Await(task).type, Outcome::Loaded);
    }
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), c.expectedEvent), 1);
    EXPECT_FALSE(foundation::LocalStorage::GetPlayerPref("dizov2d_session_restored", true));
    EXPECT_EQ(Logged("Dizov2d Session Restore Failed. User Ids does not match."),
              c.importedId != c.backendId);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoredSessionCheck,
    ::testing::Values(RestoreCase{"Match", "u-1", "u-1", "Dizov2dUserIdMatchSuccess"},
                      RestoreCase{"Mismatch", "legacy-9", "u-1",
                                  "Dizov2dUserIdMatchFailed dizov2d_userid=legacy-9 "
                                  "unity_userid=u-1"}),
    CaseName());

}  // namespace
}  // namespace sessiontest
