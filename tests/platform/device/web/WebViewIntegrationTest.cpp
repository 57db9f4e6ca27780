// The web view with a page client against the backend emulator: a page that answers 2xx
// finishes, a 404 page and a refused host fail with the page-load failure too (after their
// HTTP error or load error), a newer load makes the older one go unreported, and every
// redirect hop is a started page that a Stop keeps from being fetched.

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
        subscriptions.push_back(view.HttpError.SubscribeScoped(
            [this](int status) { events.push_back("http " + std::to_string(status)); }));
        subscriptions.push_back(view.LoadError.SubscribeScoped(
            [this](const std::string&) { events.push_back("load error"); }));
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
    EXPECT_EQ(events, (std::vector<std::string>{"started " + page, "http 404", "failed " + page,
                                                "page failed " + page}));
}

TEST_F(WebViewFetchTest, EveryRedirectHopStartsAPageAndAStopEndsTheWayThere) {
    const std::string page = sim.BaseUrl() + "/static/games/index.html";
    const std::string hop =
        sim.BaseUrl() + "/__sim/redirect?status=302&to=/static/games/index.html";
    const std::string first = sim.BaseUrl() +
                              "/__sim/redirect?status=301&to=%2F__sim%2Fredirect%3Fstatus%3D302"
                              "%26to%3D%2Fstatic%2Fgames%2Findex.html";
    view.LoadUrl(first);
    ASSERT_TRUE(Ended(4));
    EXPECT_EQ(events, (std::vector<std::string>{"started " + first, "started " + hop,
                                                "started " + page, "finished " + page}));
    EXPECT_EQ(view.CurrentUrl(), page);

    const auto pageFetches = [this] {
        const std::string log = sim.Log();
        const std::string path = R"("path":"/static/games/index.html")";
        std::size_t count = 0;
        for (auto at = log.find(path); at != std::string::npos; at = log.find(path, at + 1)) {
            ++count;
        }
        return count;
    };
    const std::size_t fetched = pageFetches();
    events.clear();
    auto stop =
        view.LoadProgressChanged.SubscribeScoped([this, page](const WebView::LoadProgress& p) {
            if (p.kind == WebView::ProgressKind::Started && p.url == page) {
                view.Stop();
            }
        });
    view.LoadUrl(hop);
    ASSERT_TRUE(Ended(2));
    loop.RunFor(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"started " + hop, "started " + page}));
    EXPECT_EQ(pageFetches(), fetched);
}

TEST_F(WebViewFetchTest, ARefusedHostFailsAndANewerLoadReplacesTheOlder) {
    const std::string refused = "http://127.0.0.1:1/static/games/index.html";
    const std::string page = sim.BaseUrl() + "/static/games/index.html?game=a";
    view.LoadUrl(sim.BaseUrl() + "/static/games/index.html?game=old");
    view.LoadUrl(refused);
    ASSERT_TRUE(Ended(5));
    EXPECT_EQ(events[2], "load error");
    EXPECT_EQ(events[3], "failed " + refused);
    EXPECT_EQ(events[4], "page failed " + refused);

    events.clear();
    view.LoadUrl(page);
    ASSERT_TRUE(Ended(2));
    loop.RunFor(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"started " + page, "finished " + page}));
}

}  // namespace
}  // namespace platform::device
