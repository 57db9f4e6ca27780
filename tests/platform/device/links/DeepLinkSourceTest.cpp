#include "platform/device/links/DeepLinkSource.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/DeviceTestSupport.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "support/CasePrinter.h"

namespace platform::device {
namespace {

using testing::LogCapture;
using testing::TempFolder;

constexpr const char* kSecretLink = "casino://login?dl=SECRET-HASH-4711";

class DeepLinkSourceTest : public ::testing::Test {
protected:
    TempFolder data;
    LogCapture log;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    DeepLinkSource links{loop};
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    engine::Subscription subscription =
        links.LinkActivated.SubscribeScoped([this](const std::string& url) {
            received.push_back(url);
            threads.push_back(std::this_thread::get_id());
        });

    void ExpectNoLinkTextInLog() const {
        EXPECT_FALSE(log.Contains("SECRET")) << ::testing::PrintToString(log.Texts());
    }
};

TEST_F(DeepLinkSourceTest, ALinkThroughTheSocketArrivesOnTheMainThread) {
    ASSERT_TRUE(links.Listen(data.Path()));
    const auto socket = data.Path() / DeepLinkSource::kSocketName;
    struct stat info {};
    ASSERT_EQ(::stat(socket.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    std::thread sender([&] {
        EXPECT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://open?app_cmd=shop"));
        EXPECT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://open?app_cmd=bank\n"));
    });
    sender.join();
    EXPECT_TRUE(received.empty()) << "links are raised by the frame loop, not by the sender";
    ASSERT_TRUE(loop.RunUntil([&] { return received.size() == 2; }, 1.0));
    EXPECT_EQ(received,
              (std::vector<std::string>{"x://open?app_cmd=shop", "x://open?app_cmd=bank"}));
    for (auto id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST_F(DeepLinkSourceTest, DeliverFromAnyThreadIsRaisedInTheNextFrame) {
    std::thread other([&] { links.Deliver("x://a?k=1"); });
    other.join();
    links.Deliver("x://a?k=2");
    EXPECT_TRUE(received.empty());
    loop.RunFrame();
    EXPECT_EQ(received, (std::vector<std::string>{"x://a?k=1", "x://a?k=2"}));
}

struct BadLink {
    const char* name;
    std::string url;
    const char* reason;
};

using testsupport::PrintTo;

class DeepLinkValidation : public DeepLinkSourceTest,
                           public ::testing::WithParamInterface<BadLink> {};

TEST_P(DeepLinkValidation, DropsBadLinksWithoutShowingThem) {
    ASSERT_TRUE(links.Listen(data.Path()));
    ASSERT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), GetParam().url));
    links.Deliver(GetParam().url);
    loop.RunFrames(2);
    EXPECT_TRUE(received.empty());
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(warnings[0].rfind(std::string("Deep link dropped: ") + GetParam().reason, 0), 0u)
        << warnings[0];
    ExpectNoLinkTextInLog();
}

INSTANTIATE_TEST_SUITE_P(
    Links, DeepLinkValidation,
    ::testing::Values(BadLink{"NoScheme", "login?dl=SECRET", "no scheme"},
                      BadLink{"SchemeStartsWithDigit", "1x://SECRET", "no scheme"},
                      BadLink{"ControlCharacter", "x://a?dl=SECRET\x01", "control character"},
                      BadLink{"InnerLineBreak", "x://a?dl=SECRET\nx://b", "control character"},
                      BadLink{"TooLong", "x://a?dl=SECRET" + std::string(8200, 'a'),
                              "longer than 8192"},
                      BadLink{"Empty", "", "empty"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DeepLinkSourceTest, SecondInstanceIsRefused) {
    ASSERT_TRUE(links.Listen(data.Path()));
    DeepLinkSource second(loop);
    EXPECT_FALSE(second.Listen(data.Path()));
    EXPECT_TRUE(log.Contains("Deep link socket is served by another instance"));
    EXPECT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://still-first"));
    loop.RunFrame();
    EXPECT_EQ(received, std::vector<std::string>{"x://still-first"});
}

TEST_F(DeepLinkSourceTest, ReplacesASocketLeftByACrashedRun) {
    // A crashed run leaves its socket file behind with nobody reading it.
    const auto path = data.Path() / DeepLinkSource::kSocketName;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(std::filesystem::exists(path));

    ASSERT_TRUE(links.Listen(data.Path()));
    EXPECT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://after-crash"));
    loop.RunFrame();
    EXPECT_EQ(received, std::vector<std::string>{"x://after-crash"});
}

TEST_F(DeepLinkSourceTest, DestructionRemovesTheSocket) {
    const auto path = data.Path() / DeepLinkSource::kSocketName;
    {
        DeepLinkSource temporary(loop);
        ASSERT_TRUE(temporary.Listen(data.Path()));
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://nobody"));
    ASSERT_TRUE(links.Listen(data.Path())) << "the path is free again";
}

TEST_F(DeepLinkSourceTest, RefusesAPathThatIsNotASocket) {
    std::ofstream(data.Path() / DeepLinkSource::kSocketName) << "keep me";
    EXPECT_FALSE(links.Listen(data.Path()));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / DeepLinkSource::kSocketName));
    const std::string longName(120, 'd');
    EXPECT_FALSE(links.Listen(data.Path() / longName));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

TEST_F(DeepLinkSourceTest, KeepsAValidLaunchLinkOnly) {
    links.SetLaunchUrl("x://open?app_cmd=shop\n");
    EXPECT_EQ(links.LaunchUrl(), "x://open?app_cmd=shop");
    links.SetLaunchUrl(std::string("no-scheme-SECRET"));
    EXPECT_EQ(links.LaunchUrl(), "");
    links.SetLaunchUrl("");
    EXPECT_EQ(links.LaunchUrl(), "");
    EXPECT_EQ(log.Texts().size(), 1u);
    ExpectNoLinkTextInLog();
    loop.RunFrames(1);
    EXPECT_TRUE(received.empty()) << "the launch link is read, not raised";
}

TEST_F(DeepLinkSourceTest, ASourceDestroyedBeforeItsFrameRaisesNothing) {
    bool raised = false;
    {
        DeepLinkSource temporary(loop);
        auto s =
            temporary.LinkActivated.SubscribeScoped([&](const std::string&) { raised = true; });
        temporary.Deliver(kSecretLink);
    }
    loop.RunFrame();
    EXPECT_FALSE(raised);
}

TEST_F(DeepLinkSourceTest, LinksKeepArrivingAfterIdleFramesAndInBursts) {
    ASSERT_TRUE(links.Listen(data.Path()));
    loop.RunFrames(100);
    EXPECT_TRUE(received.empty());
    ASSERT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://one"));
    loop.RunFrame();
    EXPECT_EQ(received, std::vector<std::string>{"x://one"});
    for (const char* url : {"x://two", "x://three", "x://four"}) {
        ASSERT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), url));
    }
    loop.RunFrame();
    EXPECT_EQ(received, (std::vector<std::string>{"x://one", "x://two", "x://three", "x://four"}));
    loop.RunFrames(10);
    ASSERT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://five"));
    loop.RunFrame();
    EXPECT_EQ(received.size(), 5u);
}

TEST_F(DeepLinkSourceTest, ASourceDestroyedByItsListenerReadsNoMore) {
    auto source = std::make_unique<DeepLinkSource>(loop);
    ASSERT_TRUE(source->Listen(data.Path()));
    int raised = 0;
    auto s = source->LinkActivated.SubscribeScoped([&](const std::string&) {
        ++raised;
        source.reset();
    });
    ASSERT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://first"));
    ASSERT_TRUE(DeepLinkSource::SendToRunningInstance(data.Path(), "x://second"));
    loop.RunFrames(2);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / DeepLinkSource::kSocketName));
}

}  // namespace
}  // namespace platform::device
