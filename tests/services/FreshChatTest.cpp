// The support-chat wrapper: its initialisation with the build's keys (and a failing one that
// still registers), the seventeen attributes for a guest and for a paying player, the status
// texts, the restore id stored only when it changed and is not empty, showing the chat and
// the unread count, and doing nothing without the service.

#include "services/frameworks/FreshChat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ServiceScenesFixture.h"
#include "core/data/UserData.h"
#include "core/network/requests/user/UserResponseData.h"
#include "foundation/json/JsonMapping.h"
#include "platform/device/services/messaging/SupportChatStandIn.h"

namespace servicescenes {
namespace {

using platform::device::SupportChatRegistration;
using services::frameworks::FreshChat;
using services::frameworks::FreshChatContext;

// Builds the user record as JSON text. The sum goes through std::to_string, so 10 becomes
// 10.000000 but still parses as the number 10. restoreId is inserted unescaped and must not
// contain quotes or backslashes.
std::string UserBlock(int payments, double sum, bool facebook, const std::string& restoreId) {
    return R"({"id": "4711", "name": "ada", "email": "ada@example.com", "gender": "f",
              "wallet": {"chips": 250000}, "status": "active", "created": 1704164645,
              "level": 12, "rudevavJoker": 7, "casinoActive": "", "isFbUser": )" +
           std::string(facebook ? "true" : "false") + R"(, "payments": )" +
           std::to_string(payments) + R"(, "paymentsSum": )" + std::to_string(sum) +
           R"(, "freshDeskRecoveryId": ")" + restoreId + R"("})";
}

// Holds what the wrapper's constructor needs: the chat service, the build's keys and the user
// data. Since the constructor itself initialises and registers, a test prepares all of these
// before creating the wrapper.
class FreshChatTest : public ServiceScenesTest {
protected:
    void SetUp() override {
        ServiceScenesTest::SetUp();
        settings.freshchatAppId = "00000000-0000-4000-8000-000000000001";
        settings.freshchatAppKey = "00000000-0000-4000-8000-000000000002";
        settings.freshchatDomain = "msdk.example.invalid";
    }
    void Load(const std::string& block) {
        data.Set(foundation::json::Parse<core::network::UserResponseData>(block, "test"));
    }
    // Passes the address of data, not a copy, so data has to outlive the context.
    FreshChatContext Context() { return {&data, "en_GB", "com.example.vantaro"}; }
    // Counts over everything sent so far, so a test with several steps has to compare the counts
    // before and after a step.
    std::size_t RestoreIdRequests() const {
        std::size_t count = 0;
        for (const auto& request : sent) {
            count += request.url.ends_with("fresh-desk/setRecoveryId") ? 1 : 0;
        }
        return count;
    }

    platform::device::SupportChatStandIn chat{loop};
    core::data::Data::UserData data;
    services::frameworks::RuntimeFrameworkSettings settings;
    std::vector<std::string> answers;
};

// No call follows the construction: initialisation and registration both happen in the
// constructor. The guest has no payments, so the average must come out as 0 without a division by
// zero.
TEST_F(FreshChatTest, ItInitialisesWithTheBuildsKeysAndRegistersTheSeventeenAttributes) {
    Load(UserBlock(0, 0, false, ""));
    FreshChat wrapper(&chat, settings, Context());
    EXPECT_TRUE(chat.IsInitialized());
    EXPECT_EQ(chat.Domain(), "msdk.example.invalid");
    ASSERT_EQ(chat.Registrations().size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, value] : chat.Registrations().front()) {
        names.push_back(name);
    }
    // Compares names in the order they were registered, so a moved attribute fails as well as a
    // missing one.
    EXPECT_EQ(names,
              (std::vector<std::string>{"UserId", "Username", "Email", "ScoreId", "Created",
                                        "LanguageCode", "AppBundleId", "GelvBackendRestoreId",
                                        "Gender", "Level", "Casino", "Registered", "WalletSize",
                                        "AveragePayment", "Age", "Status", "RudevavJoker"}));
    // Fourteen of the seventeen; Email, Created and Gender are checked by name only. The player's
    // record carries no age, which is registered as "na".
    const std::vector<std::pair<std::string, std::string>> values = {
        {"UserId", "4711"},
        {"Username", "ada"},
        {"ScoreId", "0"},
        {"LanguageCode", "en_GB"},
        {"AppBundleId", "com.example.vantaro"},
        {"GelvBackendRestoreId", ""},
        {"Level", "12"},
        {"Casino", ""},
        {"Registered", "false"},
        {"WalletSize", "250000"},
        {"AveragePayment", "0"},
        {"Age", "na"},
        {"Status", "active"},
        {"RudevavJoker", "7"},
    };
    for (const auto& [key, value] : values) {
        // Comparing optionals keeps a missing attribute apart from one registered as empty, which
        // matters for Casino and GelvBackendRestoreId.
        EXPECT_EQ(chat.RegisteredValue(key), std::optional<std::string>(value)) << key;
    }
    EXPECT_FALSE(HasLine(LogLevel::Error, "FreshChat"));
}

// Four payments totalling 10 give 10 / 4 = 2.5 as the average, while ScoreId carries the total,
// written "10" without decimals. Registered follows the Facebook flag of the record.
TEST_F(FreshChatTest, APayingFacebookPlayerAveragesTheirPayments) {
    Load(UserBlock(4, 10, true, "fc-old"));
    FreshChat wrapper(&chat, settings, Context());
    EXPECT_EQ(chat.RegisteredValue("ScoreId"), std::optional<std::string>("10"));
    EXPECT_EQ(chat.RegisteredValue("AveragePayment"), std::optional<std::string>("2.5"));
    EXPECT_EQ(chat.RegisteredValue("Registered"), std::optional<std::string>("true"));
    EXPECT_EQ(chat.RegisteredValue("GelvBackendRestoreId"), std::optional<std::string>("fc-old"));
}

// The value 5 has no text of its own and must give an empty string. The last check covers the
// average of nothing, 0.
TEST_F(FreshChatTest, StatusTexts) {
    using core::data::UserStatus;
    const std::pair<int, const char*> cases[] = {
        {0, "active"}, {1, "banned"}, {2, "pending"}, {5, ""}};
    for (const auto& [status, text] : cases) {
        EXPECT_EQ(FreshChat::GetStatusAsString(static_cast<UserStatus>(status)), text) << status;
    }
    EXPECT_EQ(FreshChat::GetAveragePayment(0, 0), 0);
}

// Both conditions are needed. In "unchanged" the id "fc-1" is neither empty nor equal to the
// player's empty one, yet nothing is stored: the service's changed flag decides.
TEST_F(FreshChatTest, OnlyAChangedNonEmptyRestoreIdIsStored) {
    struct Case {
        const char* label;
        std::optional<SupportChatRegistration> answer;
        std::size_t requests;
    };
    const Case cases[] = {
        {"no answer", std::nullopt, 0},
        {"unchanged", SupportChatRegistration{false, "fc-1"}, 0},
        {"changed but empty", SupportChatRegistration{true, ""}, 0},
        {"changed", SupportChatRegistration{true, "fc-2"}, 1},
    };
    Load(UserBlock(0, 0, false, ""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::size_t before = RestoreIdRequests();
        // Set before the wrapper is made, because its constructor already sends the registration
        // that this answers.
        chat.SetRegistrationAnswer(c.answer);
        FreshChat wrapper(&chat, settings, Context());
        // The answer travels through the loop, so the store request is only sent once frames have
        // run.
        loop.RunFrames(2);
        EXPECT_EQ(RestoreIdRequests() - before, c.requests);
    }
    const auto [path, body] = Pending();
    EXPECT_EQ(path, "fresh-desk/setRecoveryId");
    EXPECT_EQ(body["recoveryId"].AsString(), "fc-2");
}

// A refused key is logged, but its value must not appear in any log line. The registration is
// still attempted afterwards.
TEST_F(FreshChatTest, AFailedInitialisationStillRegisters) {
    Load(UserBlock(0, 0, false, ""));
    settings.freshchatAppKey = "not-a-uuid";
    FreshChat wrapper(&chat, settings, Context());
    EXPECT_TRUE(HasLine(LogLevel::Error, "FreshChat error while init: "));
    EXPECT_EQ(CountLines("not-a-uuid"), 0u);
    EXPECT_EQ(chat.Registrations().size(), 1u);
}

// Each result reaches only its own callback: the count 3 through the first, the text "offline"
// through the second.
TEST_F(FreshChatTest, ShowsTheChatAndPassesTheUnreadCountOn) {
    Load(UserBlock(0, 0, false, ""));
    FreshChat wrapper(&chat, settings, Context());
    EXPECT_TRUE(wrapper.IsAvailable());
    wrapper.Show();
    EXPECT_EQ(chat.TimesShown(), 1);

    wrapper.GetUnreadMessageCount([this](int n) { answers.push_back(std::to_string(n)); },
                                  [this](const std::string& e) { answers.push_back(e); });
    // Empty callbacks are allowed: this question must neither fail when it is answered nor add an
    // entry to answers.
    wrapper.GetUnreadMessageCount({}, {});
    ASSERT_TRUE(chat.AnswerUnreadCount(3));
    loop.RunFrames(2);
    wrapper.GetUnreadMessageCount([this](int n) { answers.push_back(std::to_string(n)); },
                                  [this](const std::string& e) { answers.push_back(e); });
    ASSERT_TRUE(chat.FailUnreadCount("offline"));
    loop.RunFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"3", "offline"}));
}

// A null service is reported once through the log. After that Show does nothing, and an unread
// question calls neither callback, not even the one for errors, so callers must not wait for a
// reply.
TEST_F(FreshChatTest, WithoutTheServiceNothingHappens) {
    Load(UserBlock(0, 0, false, ""));
    FreshChat wrapper(nullptr, settings, Context());
    EXPECT_FALSE(wrapper.IsAvailable());
    EXPECT_TRUE(HasLine(LogLevel::Error, "FreshChat error while init: no support chat"));
    wrapper.Show();
    wrapper.GetUnreadMessageCount([this](int) { answers.push_back("count"); },
                                  [this](const std::string&) { answers.push_back("error"); });
    loop.RunFrames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(chat.WaitingUnreadQuestions(), 0);
}

}  // namespace
}  // namespace servicescenes
