#include "platform/device/web/WebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"

namespace platform::device {
namespace {

class WebViewTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
    WebView view{loop};

    void Start() {
        view.Initialize({0, -10000, 800, 600});
        loop.RunFrame();
        ASSERT_TRUE(view.IsInitialized());
    }
};

TEST_F(WebViewTest, InitialisesInTheNextFrameAndLoadsTheInitialUrl) {
    int initialized = 0;
    auto s = view.Initialized.SubscribeScoped([&] { ++initialized; });
    view.LoadUrl("https://games.example/first");
    view.LoadUrl("https://games.example/second");
    view.Reload();
    view.EvaluateJavaScript("ignored before the view exists");
    view.Initialize({0, -10000, 800, 600});
    EXPECT_TRUE(view.IsInitializing());
    EXPECT_FALSE(view.IsInitialized());
    EXPECT_TRUE(view.LoadedUrls().empty());
    loop.RunFrame();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(view.LoadedUrls(), std::vector<std::string>{"https://games.example/second"});
    EXPECT_EQ(view.CurrentUrl(), "https://games.example/second");
    EXPECT_EQ(view.ReloadCount(), 0);
    EXPECT_TRUE(view.Scripts().empty());
    view.Initialize({0, 0, 1, 1});
    loop.RunFrame();
    EXPECT_EQ(initialized, 1) << "a second Initialize does nothing";
}

TEST_F(WebViewTest, RecordsScriptsWithoutRunningThem) {
    Start();
    std::vector<std::string> results;
    view.EvaluateJavaScript("document.title", [&](const std::string& r) { results.push_back(r); });
    view.EvaluateJavaScript("window.close()");
    EXPECT_EQ(view.Scripts(), (std::vector<std::string>{"document.title", "window.close()"}));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(view.SimulateScriptResult("Slot"));
    EXPECT_FALSE(view.SimulateScriptResult("nobody asked"));
    EXPECT_EQ(results, std::vector<std::string>{"Slot"});
}

TEST_F(WebViewTest, KeepsPageLoadScriptsOnceEach) {
    view.AddPageLoadScript("a()");
    view.AddPageLoadScript("b()");
    view.AddPageLoadScript("a()");
    EXPECT_EQ(view.PageLoadScripts(), (std::vector<std::string>{"a()", "b()"}));
    view.RemovePageLoadScript("a()");
    EXPECT_EQ(view.PageLoadScripts(), std::vector<std::string>{"b()"});
    view.RemoveAllPageLoadScripts();
    EXPECT_TRUE(view.PageLoadScripts().empty());
}

TEST_F(WebViewTest, CountsOnlyRealMovesOfTheLiveView) {
    view.SetRect({1, 2, 3, 4});
    Start();
    EXPECT_EQ(view.Rect(), (ScreenRect{0, -10000, 800, 600}));
    view.SetRect({0, 0, 800, 600});
    view.SetRect({0, 0, 800, 600});
    view.SetRect({0, 10, 800, 590});
    EXPECT_EQ(view.RectChanges(), 2);
    view.Hide();
    EXPECT_FALSE(view.IsVisible());
    view.Show();
    EXPECT_TRUE(view.IsVisible());
}

TEST_F(WebViewTest, RaisesThePageEventsTheTestSimulates) {
    Start();
    view.LoadUrl("https://games.example/slot");
    std::vector<std::string> seen;
    auto a = view.LoadProgressChanged.SubscribeScoped([&](const WebView::LoadProgress& p) {
        static const char* kNames[] = {"started", "progress", "finished", "failed"};
        seen.push_back(std::string(kNames[static_cast<int>(p.kind)]) + " " +
                       std::to_string(static_cast<int>(p.progress * 100)) + " " + p.url);
    });
    auto b = view.PageLoadFailed.SubscribeScoped(
        [&](const std::string& url) { seen.push_back("page failed " + url); });
    auto c = view.MessageEmitted.SubscribeScoped(
        [&](const std::string& message) { seen.push_back("message " + message); });
    view.SimulateLoadStarted("https://games.example/slot");
    view.SimulateLoadProgress(1.7);
    view.SimulateLoadFinished("https://games.example/slot/redirected");
    view.SimulateLoadFailed("https://games.example/broken");
    view.SimulatePageLoadFailed("https://games.example/broken");
    view.SimulateMessage("close");
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "started 0 https://games.example/slot", "progress 100 https://games.example/slot",
                  "finished 100 https://games.example/slot/redirected",
                  "failed 100 https://games.example/broken",
                  "page failed https://games.example/broken", "message close"}));
    EXPECT_EQ(view.CurrentUrl(), "https://games.example/broken");
}

// The destroyed view's pending start must be skipped (the sanitizer run sees a stray touch).
TEST_F(WebViewTest, AViewDestroyedBeforeItsFrameDoesNotInitialise) {
    {
        WebView temporary(loop);
        temporary.Initialize({0, 0, 10, 10});
    }
    view.Initialize({0, 0, 10, 10});
    loop.RunFrame();
    EXPECT_TRUE(view.IsInitialized());
}

}  // namespace
}  // namespace platform::device
