#include "SessionFixture.h"

namespace sessiontest {
namespace {

class SessionReload : public SessionTest {
protected:
    SessionReload() {
        LastSession record;
        record.SessionId = "session-0123456789";
        record.LastLoginType = LoginType::Facebook;
        record.FacebookSsoToken = "fb-token";
        StoreLogin(record);
        Start();
    }
    std::size_t Heartbeats() const {
        const auto paths = SentPaths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), "heartbeat"));
    }
};

TEST_F(SessionReload, TheTimerSendsAHeartbeatEveryIntervalFromOneIntervalOn) {
    session->StartSessionReloadInterval();
    loop.RunFor(59.5);
    EXPECT_EQ(Heartbeats(), 0u);
    loop.RunFor(1);
    ASSERT_EQ(Heartbeats(), 1u);
    Respond("heartbeat", HeartbeatAnswer("u-1"));
    loop.RunFor(58.5);
    EXPECT_EQ(Heartbeats(), 1u);
    loop.RunFor(1.5);
    EXPECT_EQ(Heartbeats(), 2u);
}

TEST_F(SessionReload, TheTimerDiesWithTheRootObject) {
    session->StartSessionReloadInterval();
    platform::engine::Object::Destroy(host.GetObject());
    loop.RunFor(130);
    EXPECT_EQ(Heartbeats(), 0u);
}

TEST_F(SessionReload, UnforcedReloadsCloserThanFourSecondsAreDropped) {
    session->Reload(false);
    loop.RunFrame();
    Respond("heartbeat", HeartbeatAnswer("u-1"));
    loop.RunFor(2.9);
    session->Reload(false);
    loop.RunFrames(2);
    EXPECT_EQ(Heartbeats(), 1u);
    EXPECT_TRUE(Logged("Reload session was called to fast."));

    loop.RunFor(1.2);  // four seconds after the first
    session->Reload(false);
    loop.RunFrame();
    EXPECT_EQ(Heartbeats(), 2u);
    Respond("heartbeat", HeartbeatAnswer("u-1"));
    session->Reload(true);
    loop.RunFrame();
    EXPECT_EQ(Heartbeats(), 3u);
}

struct ReloadAnswerCase {
    const char* name;
    int code;
    const char* popup;   // empty: none
    const char* reason;  // the button's reload reason
    bool sessionCleared;
};

void PrintTo(const ReloadAnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class ReloadAnswers : public SessionReload,
                      public ::testing::WithParamInterface<ReloadAnswerCase> {};

TEST_P(ReloadAnswers, ExpiredAndBannedAnswersShowTheirPopup) {
    const ReloadAnswerCase& c = GetParam();
    session->Reload(true);
    loop.RunFrame();
    Respond("heartbeat", ErrorAnswer(401, c.code));
    if (c.popup[0] == '\0') {
        EXPECT_TRUE(popups.empty());
    } else {
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].text, c.popup);
        EXPECT_EQ(popups[0].code, "");
        EXPECT_TRUE(reloads.empty());
        popups[0].onContinue();
        EXPECT_EQ(reloads, std::vector<std::string>{c.reason});
    }
    EXPECT_EQ(session->HasSession(), !c.sessionCleared);
    // The login stays, so the next start logs in again by it.
    EXPECT_EQ(session->LastSession().FacebookSsoToken, "fb-token");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReloadAnswers,
    ::testing::Values(ReloadAnswerCase{"Expired", 6, "T(login.error_session_desc)",
                                       "Session: LoadSessionDataAsync. User Session expired", true},
                      ReloadAnswerCase{"Banned", 115, "T(login.error_banned_title)",
                                       "Session: LoadSessionDataAsync. User Banned", false},
                      ReloadAnswerCase{"Deleted", 4, "", "", false},
                      ReloadAnswerCase{"Other", 9, "", "", false}),
    CaseName());

TEST_F(SessionReload, AnAnswerAfterTheSessionWentAwayChangesNothing) {
    session->Reload(true);
    loop.RunFrame();
    session.reset();  // a reload of the app
    AnswerJson(ErrorAnswer(401, 6));
    loop.RunFrames(3);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(reloads.empty());
}

}  // namespace
}  // namespace sessiontest
