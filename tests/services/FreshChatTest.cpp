// The support-chat wrapper: showing the chat and asking for the unread count through the
// platform's chat, and doing nothing without one.

#include "services/frameworks/FreshChat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/services/messaging/SupportChatStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"

namespace freshchattest {
namespace {

using services::frameworks::FreshChat;

class FreshChatTest : public ::testing::Test {
protected:
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::device::SupportChatStandIn chat{loop};
    std::vector<std::string> answers;
};

TEST_F(FreshChatTest, ShowsTheChatAndPassesTheUnreadCountOn) {
    FreshChat wrapper(&chat);
    EXPECT_TRUE(wrapper.IsAvailable());
    wrapper.Show();
    EXPECT_EQ(chat.TimesShown(), 1);

    wrapper.GetUnreadMessageCount([this](int n) { answers.push_back(std::to_string(n)); },
                                  [this](const std::string& e) { answers.push_back(e); });
    wrapper.GetUnreadMessageCount({}, {});
    ASSERT_TRUE(chat.AnswerUnreadCount(3));
    loop.RunFrames(2);
    wrapper.GetUnreadMessageCount([this](int n) { answers.push_back(std::to_string(n)); },
                                  [this](const std::string& e) { answers.push_back(e); });
    ASSERT_TRUE(chat.FailUnreadCount("offline"));
    loop.RunFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"3", "offline"}));
}

TEST_F(FreshChatTest, WithoutTheServiceNothingHappens) {
    FreshChat wrapper(nullptr);
    EXPECT_FALSE(wrapper.IsAvailable());
    wrapper.Show();
    wrapper.GetUnreadMessageCount([this](int) { answers.push_back("count"); },
                                  [this](const std::string&) { answers.push_back("error"); });
    loop.RunFrames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(chat.WaitingUnreadQuestions(), 0);
}

}  // namespace
}  // namespace freshchattest
