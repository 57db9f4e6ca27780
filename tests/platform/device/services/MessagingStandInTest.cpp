#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/services/messaging/CrmStandIn.h"
#include "platform/device/services/messaging/SupportChatStandIn.h"
#include "platform/device/services/tracking/AppTrackingPermissionStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"

namespace platform::device {
namespace {

constexpr const char* kAppId = "0d6a0a8e-2f43-4f6e-9d2c-5f0e2c1a7b11";
constexpr const char* kAppKey = "5b8f3c2d-7e61-4a09-8c4e-1d2f3a4b5c6d";

class MessagingTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
};

TEST_F(MessagingTest, CrmKeepsAttributesPerUser) {
    CrmStandIn crm(loop);
    crm.ChangeUser("4711");
    crm.SetEmail("ada@example.com");
    crm.SetCustomAttribute("level", std::int64_t{12});
    // 16777217 is 2^24 + 1, which a float cannot hold, so it is already rounded to 16777216 when
    // passed in. The check below pins that the value is kept as a float.
    crm.SetCustomAttribute("wallet_chips", 16777217.0f);
    crm.SetCustomAttribute("level", std::int64_t{13});
    crm.RegisterPushToken("push-1");
    EXPECT_EQ(std::get<std::int64_t>(*crm.Attribute("level")), 13);
    EXPECT_EQ(std::get<float>(*crm.Attribute("wallet_chips")), 16777216.0f);
    EXPECT_EQ(crm.Email(), "ada@example.com");
    // Attributes and email belong to the current user: 4712 starts with none, and going back to
    // 4711 finds the earlier attributes. The push token is also still there after both changes.
    crm.ChangeUser("4712");
    EXPECT_FALSE(crm.Attribute("level").has_value());
    EXPECT_FALSE(crm.Email().has_value());
    crm.ChangeUser("4711");
    EXPECT_TRUE(crm.Attribute("level").has_value());
    EXPECT_EQ(crm.PushToken(), "push-1");
    // The record names the call and its key or user but leaves out the values; RegisterPushToken
    // and the reads do not appear in it.
    EXPECT_EQ(crm.Calls(), (std::vector<std::string>{
                               "ChangeUser 4711", "SetEmail", "SetCustomAttribute level",
                               "SetCustomAttribute wallet_chips", "SetCustomAttribute level",
                               "ChangeUser 4712", "ChangeUser 4711"}));

    std::vector<std::string> messages;
    crm.SetInAppMessageHandler([&](const CrmMessage& m) { messages.push_back(m.title); });
    crm.SimulateInAppMessage({"m1", "Bonus!", "Come back", {}});
    EXPECT_TRUE(messages.empty());
    loop.RunFrame();
    EXPECT_EQ(messages, std::vector<std::string>{"Bonus!"});
}

TEST_F(MessagingTest, SupportChatRegistersAndAnswersUnreadCounts) {
    SupportChatStandIn chat(loop);
    chat.SetRegistrationAnswer(SupportChatRegistration{true, "restore-1"});
    // A prepared answer does not help before Init: the call returns nullopt.
    EXPECT_EQ(chat.RegisterUser({{"UserId", "4711"}}), std::nullopt) << "not initialised";
    EXPECT_THROW(chat.Init("short", kAppKey, "msdk.eu.example"), std::invalid_argument);
    EXPECT_THROW(chat.Init(kAppId, kAppKey, ""), std::invalid_argument);
    chat.Init(kAppId, kAppKey, "msdk.eu.example");
    const auto answer = chat.RegisterUser({{"UserId", "4711"}, {"AveragePayment", "0"}});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->restoreId, "restore-1");
    EXPECT_EQ(chat.RegisteredValue("AveragePayment"), "0");
    EXPECT_EQ(chat.Registrations().size(), 2u);
    chat.Show();
    EXPECT_EQ(chat.TimesShown(), 1);

    std::vector<std::string> heard;
    chat.GetUnreadMessageCount([&](int n) { heard.push_back(std::to_string(n)); },
                               [&](const std::string& e) { heard.push_back(e); });
    // Empty callbacks are allowed and still count as a waiting question.
    chat.GetUnreadMessageCount({}, {});
    EXPECT_EQ(chat.WaitingUnreadQuestions(), 2);
    EXPECT_TRUE(chat.AnswerUnreadCount(3));
    EXPECT_TRUE(heard.empty());
    loop.RunFrame();
    EXPECT_EQ(heard, std::vector<std::string>{"3"});
    chat.GetUnreadMessageCount([&](int n) { heard.push_back(std::to_string(n)); },
                               [&](const std::string& e) { heard.push_back(e); });
    EXPECT_TRUE(chat.FailUnreadCount("offline"));
    // The failure has used up the waiting question, so there is nothing left to answer.
    EXPECT_FALSE(chat.AnswerUnreadCount(1));
    loop.RunFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"3", "offline"}));
}

TEST_F(MessagingTest, TrackingPromptWaitsForThePlayer) {
    AppTrackingPermissionStandIn tracking(loop);
    std::vector<AppTrackingStatus> answers;
    const auto record = [&](AppTrackingStatus s) { answers.push_back(s); };
    tracking.RequestAuthorization(record);
    // A second request while the prompt is open joins it: one prompt is shown, and the single
    // answer later reaches both callbacks.
    tracking.RequestAuthorization(record);
    EXPECT_TRUE(tracking.IsPromptShowing());
    EXPECT_EQ(tracking.PromptsShown(), 1);
    // NotDetermined is not a decision, so it is refused and the prompt stays open for the real
    // answer.
    EXPECT_FALSE(tracking.AnswerPrompt(AppTrackingStatus::NotDetermined));
    loop.RunFrames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(tracking.AnswerPrompt(AppTrackingStatus::Denied));
    loop.RunFrame();
    EXPECT_EQ(answers, (std::vector<AppTrackingStatus>{AppTrackingStatus::Denied,
                                                       AppTrackingStatus::Denied}));
    tracking.RequestAuthorization(record);
    EXPECT_FALSE(tracking.IsPromptShowing()) << "a decided player is not asked again";
    loop.RunFrame();
    EXPECT_EQ(answers.back(), AppTrackingStatus::Denied);
    // All three requests count, although only the first opened a prompt.
    EXPECT_EQ(tracking.Requests(), 3);
    EXPECT_EQ(AppTrackingStatusName(tracking.Status()), "Denied");
}

}  // namespace
}  // namespace platform::device
