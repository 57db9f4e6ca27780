// Opening URLs outside the program: what is refused and why, what reaches the installed
// opener, and the stand-in's player line that never shows a query or fragment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/DeviceTestSupport.h"
#include "platform/device/links/UrlOpener.h"
#include "platform/device/links/UrlOpenerStandIn.h"

namespace platform::device {
namespace {

using engine::LogLevel;

class UrlOpenerTest : public ::testing::Test {
protected:
    UrlOpenerTest() { UrlOpener::Install(&opener); }
    ~UrlOpenerTest() override { UrlOpener::Install(nullptr); }

    testing::LogCapture log;
    UrlOpenerStandIn opener;
};

TEST_F(UrlOpenerTest, AValidUrlIsOpenedWholeAndLoggedWithoutItsQuery) {
    struct Case {
        const char* url;
        const char* line;
    };
    const Case cases[] = {
        {"https://legal.example/tos/?locale=de_DE&token=abcdef123456",
         "[player] Open URL: https://legal.example/tos/"},
        {"https://legal.example/imprint", "[player] Open URL: https://legal.example/imprint"},
        {"https://sso.example/done#access_token=secret",
         "[player] Open URL: https://sso.example/done"},
        {"market://details?id=com.example.casino", "[player] Open URL: market://details"},
        {"itms-apps://apps.example/app/id42",
         "[player] Open URL: itms-apps://apps.example/app/id42"},
    };
    std::vector<std::string> opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_TRUE(UrlOpener::Open(c.url));
        opened.push_back(c.url);
        EXPECT_EQ(log.Texts(LogLevel::Log).back(), c.line);
    }
    EXPECT_EQ(opener.Opened(), opened);
    EXPECT_FALSE(log.Contains("locale="));
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(log.Contains("abcdef"));
}

TEST_F(UrlOpenerTest, ABadUrlIsRefusedWithItsReasonAndNeverShown) {
    struct Case {
        std::string url;
        const char* reason;
    };
    const Case cases[] = {
        {"", "empty"},
        {"/?locale=en_US", "no scheme"},
        {"legal.example/tos", "no scheme"},
        {"1http://legal.example", "no scheme"},
        {":legal", "no scheme"},
        {"https://legal.example/a b", "space or control character"},
        {"https://legal.example/\n[player] Open URL: https://evil.example",
         "space or control character"},
        {"https://legal.example/" + std::string(UrlOpener::kMaxUrlLength, 'a'), "too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_FALSE(UrlOpener::Open(c.url));
        EXPECT_EQ(log.Texts(LogLevel::Warning).back(),
                  std::string("Open URL refused: ") + c.reason);
    }
    EXPECT_TRUE(opener.Opened().empty());
    EXPECT_TRUE(log.Texts(LogLevel::Log).empty());
}

TEST_F(UrlOpenerTest, WithoutAnOpenerNothingOpens) {
    UrlOpener::Install(nullptr);
    EXPECT_FALSE(UrlOpener::Open("https://legal.example/tos"));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Open URL refused: no URL opener on this device"});
    EXPECT_TRUE(opener.Opened().empty());
}

}  // namespace
}  // namespace platform::device
