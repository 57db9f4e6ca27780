// The web view with a page client against the backend emulator: a page that answers 2xx
// finishes, a 404 page and a refused host fail with the page-load failure too, and a newer
// load makes the older one go unreported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/web/WebView.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpClient.h"
#include "support/BackendSim.h"

namespace platform::device {
namespace {

class WebViewFetchTest : public ::testing::Test {
protected:
    WebViewFetchTest() {
        WebView::SetPageClient(&http);
        view.Initialize({0, 0, 800, 600});
        loop.RunFrame();
        subscriptions.push_back(
            view.LoadProgressChanged.SubscribeScoped([this](const WebView::LoadProgress& p) {
                static const char* names[] = {"started", "progress", "finished", "failed"};
                events.push_back(std::string(names[static_cast<int>(p.kind)]) + " " + p.url);
            }));
        subscriptions.push_back(view.PageLoadFailed.SubscribeScoped(
            [this](const std::string& url) { events.push_back("page failed " + url); }));
    }
    ~WebViewFetchTest() override { WebView::SetPageClient(nullptr); }

    bool Ended(std::size_t count) {
        return loop.RunUntil([&] { return events.size() >= count; }, 10);
    }

    testsupport::BackendSim sim;
    engine::SteadyClock clock;
    engine::Loop loop{clock};
    net::HttpClient http{loop};
    WebView view{loop};
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(WebViewFetchTest, APageThatAnswersFinishesAndAMissingOneFails) {
    const std::string page = sim.BaseUrl() + "/static/games/index.html?game=spin-city&token=t";
    view.LoadUrl(page);
    ASSERT_TRUE(Ended(2));
    EXPECT_EQ(events, (std::vector<std::string>{"started " + page, "finished " + page}));
    EXPECT_EQ(view.CurrentUrl(), page);

    events.clear();
    sim.Scenario("game-page-fails");
    view.Reload();
    ASSERT_TRUE(Ended(3));
    EXPECT_EQ(events, (std::vector<std::string>{"started " + page, "failed " + page,
                                                "page failed " + page}));
}

TEST_F(WebViewFetchTest, ARefusedHostFailsAndANewerLoadReplacesTheOlder) {
    const std::string refused = "http://127.0.0.1:1/static/games/index.html";
    const std::string page = sim.BaseUrl() + "/static/games/index.html?game=a";
    view.LoadUrl(sim.BaseUrl() + "/static/games/index.html?game=old");
    view.LoadUrl(refused);
    ASSERT_TRUE(Ended(4));
    EXPECT_EQ(events[2], "failed " + refused);
    EXPECT_EQ(events[3], "page failed " + refused);

    events.clear();
    view.LoadUrl(page);
    ASSERT_TRUE(Ended(2));
    loop.RunFor(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"started " + page, "finished " + page}));
}

}  // namespace
}  // namespace platform::device
