// The native web view component: the covered area (screen pixels from the top-left, aspect
// fitting with halves rounded to even), what is kept until the platform view exists, the page
// volume, the two failure lines without the page's query, and the frame rate while shown.

#include "ui/web/NativeWebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/AudioManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform::device {
// For the test's messages.
void PrintTo(const ScreenRect& r, std::ostream* out) {
    *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace platform::device

namespace nativewebviewtest {
namespace {

using platform::device::ScreenRect;
using platform::engine::LogLevel;
using platform::engine::Object;
using platform::ui::EnsureRect;
using ui::NativeWebView;

class NativeWebViewTest : public ::testing::Test {
protected:
    // The screen and the audio manager are shared by the whole process, so the size and the muting
    // are set to known values here and put back in the destructor. All expected areas below are
    // worked out for 1920 x 1080.
    NativeWebViewTest() {
        platform::ui::Screen::Reset();
        platform::ui::Screen::SetResolution(1920, 1080);
        core::app::AudioManager::Instance().SetMuted(false);
        canvasObject = &loop.Scenes().ActiveScene().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<platform::ui::Canvas>();
        // A frame runs with the canvas in place before any test adds a view or measures an area.
        loop.RunFrame();
    }
    ~NativeWebViewTest() override {
        core::app::AudioManager::Instance().SetMuted(false);
        platform::ui::Screen::Reset();
    }

    // A viewport anchored to the canvas between the two anchor points, with the view on it.
    NativeWebView& Make(platform::ui::Vector2 anchorMin, platform::ui::Vector2 anchorMax) {
        Object& object = Object::Create("WebView", canvasObject);
        auto& rect = EnsureRect(object);
        rect.SetAnchors(anchorMin, anchorMax);
        // With no size delta and no offset the rect is exactly the part of the canvas between the
        // anchors: {0.5, 0} to {1, 0.5} is 960 x 540 pixels.
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        return object.AddComponent<NativeWebView>();
    }
    // Lets the view start and the platform report it ready.
    void Start() { loop.RunFrames(3); }

    // The loop is built on the clock, so the clock is declared before it and outlives it. The
    // canvas pointers below are views of objects in the loop's scene.
    coretest::LogCapture log;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object* canvasObject = nullptr;
    platform::ui::Canvas* canvas = nullptr;
};

TEST_F(NativeWebViewTest, AspectFittingCentresTheFittedSideAndRoundsHalvesToEven) {
    struct Case {
        ScreenRect in;
        double ratio;
        ScreenRect out;
    };
    // The ratio is width over height, and the side that is too long shrinks. For 1000 x 500 at
    // ratio 1 the width becomes 500 and x is (1000 - 500) / 2 = 250. For 500 x 1000 the height
    // becomes 500 and y is 20 + 250 = 270, so the input's own corner is kept as the base. A ratio
    // of -1 means no fitting and returns the area unchanged.
    const std::vector<Case> cases = {
        {{0, 0, 1000, 500}, 1, {250, 0, 500, 500}},
        {{0, 0, 1001, 400}, 2, {100, 0, 800, 400}},  // offset 100.5 goes to 100
        {{0, 0, 1003, 400}, 2, {102, 0, 800, 400}},  // offset 101.5 goes to 102
        {{10, 20, 500, 1000}, 1, {10, 270, 500, 500}},
        {{10, 20, 640, 480}, -1, {10, 20, 640, 480}},
    };
    for (const auto& c : cases) {
        // The struct has no printer of its own; PrintToString finds the PrintTo above because it
        // stands in the namespace of ScreenRect.
        EXPECT_EQ(NativeWebView::FitToAspect(c.in, c.ratio), c.out)
            << testing::PrintToString(c.in) << " ratio " << c.ratio;
    }
    auto& view = Make({0, 0}, {1, 1});
    // The setter turns the negative value into -1, the one value that stands for "no ratio".
    view.SetAspectRatio(-5);
    EXPECT_EQ(view.AspectRatio(), -1);
}

TEST_F(NativeWebViewTest, TheAreaIsMeasuredFromTheScreensTopLeftCorner) {
    struct Case {
        const char* name;
        platform::ui::Vector2 min, max;
        ScreenRect area;
    };
    // Anchors count upwards from the bottom, the area downwards from the top. The quarter with
    // anchors y 0 to 0.5 therefore starts at y = 540, and the top half at y = 0.
    const std::vector<Case> cases = {
        {"whole screen", {0, 0}, {1, 1}, {0, 0, 1920, 1080}},
        {"top half", {0, 0.5}, {1, 1}, {0, 0, 1920, 540}},
        {"bottom right quarter", {0.5, 0}, {1, 0.5}, {960, 540, 960, 540}},
    };
    for (const auto& c : cases) {
        auto& view = Make(c.min, c.max);
        EXPECT_EQ(view.ViewportRect(), c.area) << c.name;
        Object::Destroy(view.GetObject());
    }
    loop.RunFrame();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    // Through a camera: the canvas fills the camera's view, so the area is the same.
    Object& cameraObject = loop.Scenes().ActiveScene().CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<platform::ui::Camera>();
    // The camera is assigned before the mode is switched, so the canvas is never in camera mode
    // without one here; that state is tested on its own at the end and logs an error.
    canvas->SetWorldCamera(&camera);
    canvas->SetRenderMode(platform::ui::CanvasRenderMode::ScreenSpaceCamera);
    loop.RunFrame();
    for (const auto& c : cases) {
        auto& view = Make(c.min, c.max);
        EXPECT_EQ(view.ViewportRect(), c.area) << c.name << " through a camera";
        Object::Destroy(view.GetObject());
    }
    loop.RunFrame();
    // An empty list here also means that the single line expected at the end can come only from
    // the last measurement.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    // A camera canvas without its camera: the corners are used as they are.
    canvas->SetWorldCamera(nullptr);
    canvas->SetRenderMode(platform::ui::CanvasRenderMode::ScreenSpaceCamera);
    auto& view = Make({0, 0}, {1, 1});
    // The area itself is not checked; the call is made for the error it logs.
    view.ViewportRect();
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"There is no Camera for your canvas!"});
}

TEST_F(NativeWebViewTest, WhatIsGivenBeforeTheViewExistsIsAppliedOnceItDoes) {
    auto& view = Make({0, 0}, {1, 1});
    view.initialUrl = "https://games.test.invalid/editor";
    // An explicit URL wins over `initialUrl`: the editor's page is not loaded first and then
    // replaced, as the list of one loaded URL shows.
    view.LoadUrl("https://games.test.invalid/page?session=s");
    view.AddPageLoadScript("a();");
    // The same script is added twice on purpose. It is kept once, in the place of its first
    // adding.
    view.AddPageLoadScript("a();");
    view.AddPageLoadScript("b();");
    // Adding the component does not create the platform view; that takes frames of the loop, so
    // everything given so far has to be stored.
    EXPECT_EQ(view.Native2DWebView(), nullptr);
    Start();
    auto* native = view.Native2DWebView();
    // A fatal check, since the lines below dereference the pointer.
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->LoadedUrls(),
              std::vector<std::string>{"https://games.test.invalid/page?session=s"});
    EXPECT_EQ(native->PageLoadScripts(), (std::vector<std::string>{"a();", "b();"}));
    EXPECT_FALSE(native->NativeZoomEnabled());
    // Created off-screen, then placed over the viewport by the per-frame resize.
    EXPECT_EQ(native->Rect(), (ScreenRect{0, 0, 1920, 1080}));
    EXPECT_EQ(native->RectChanges(), 1);
    loop.RunFrames(3);
    EXPECT_EQ(native->RectChanges(), 1) << "an unchanged area is not set again";

    // Now that the view exists, the change reaches it at once, with no frame in between.
    view.RemovePageLoadScript("a();");
    EXPECT_EQ(native->PageLoadScripts(), std::vector<std::string>{"b();"});
    // The new ratio is applied by the resize of the next frame: the height of 1080 gives a width
    // of 1080, and x is (1920 - 1080) / 2 = 420.
    view.SetAspectRatio(1);
    loop.RunFrame();
    EXPECT_EQ(native->Rect(), (ScreenRect{420, 0, 1080, 1080}));
}

// The other half of the rule above: with no LoadUrl call before the start, `initialUrl` is the
// page that gets loaded.
TEST_F(NativeWebViewTest, TheEditorsUrlIsUsedOnlyWhenNoneWasGiven) {
    auto& view = Make({0, 0}, {1, 1});
    view.initialUrl = "https://games.test.invalid/editor";
    Start();
    ASSERT_NE(view.Native2DWebView(), nullptr);
    EXPECT_EQ(view.Native2DWebView()->LoadedUrls(),
              std::vector<std::string>{"https://games.test.invalid/editor"});
}

TEST_F(NativeWebViewTest, AFinishedLoadSetsTheVolumeAndMutedAppsGetZero) {
    auto& view = Make({0, 0}, {1, 1});
    Start();
    auto* native = view.Native2DWebView();
    ASSERT_NE(native, nullptr);
    int finished = 0;
    // The subscription lasts as long as `s`, so the handle has to be kept. It is declared after
    // the counter it refers to and goes away first.
    auto s = view.LoadingFinished.SubscribeScoped([&] { ++finished; });
    view.SetVolume(0.5f);
    native->SimulateLoadFinished("https://games.test.invalid/p");
    // Muting runs no script by itself. The zero reaches the page at the next finished load or
    // volume change.
    core::app::AudioManager::Instance().SetMuted(true);
    native->SimulateLoadFinished("https://games.test.invalid/p");
    // The stored volume is limited to 1, while the page still gets 0 because the app is muted.
    // Muting does not overwrite the stored value.
    view.SetVolume(7);
    EXPECT_EQ(view.Volume(), 1);
    const std::string prefix =
        "document.querySelectorAll('video, audio').forEach(mediaElement => mediaElement.volume = ";
    // In order: SetVolume(0.5), the first finished load, the load after muting, and SetVolume(7)
    // while muted. A load sends the volume again, since a new page has new media elements.
    EXPECT_EQ(native->Scripts(), (std::vector<std::string>{prefix + "0.5)", prefix + "0.5)",
                                                           prefix + "0)", prefix + "0)"}));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(view.LastLoadFailed());
    // The app was not muted when this view started, so the view's own mute flag stays off even
    // though the app is muted by now.
    EXPECT_TRUE(native->IsMuted() == false) << "muting follows the app when the view starts";
}

TEST_F(NativeWebViewTest, FailuresAreToldApartAndLoggedWithoutTheQuery) {
    auto& view = Make({0, 0}, {1, 1});
    Start();
    auto* native = view.Native2DWebView();
    ASSERT_NE(native, nullptr);
    std::vector<std::string> events;
    // The handler reads the flag while the event is raised, so LastLoadFailed has to be set before
    // LoadingFinished goes out.
    auto a = view.LoadingFinished.SubscribeScoped(
        [&] { events.push_back(view.LastLoadFailed() ? "finished, failed" : "finished"); });
    auto b = view.LoadingFailed.SubscribeScoped([&] { events.push_back("page failed"); });
    // Drops the lines logged during the start, because the error list below is compared as a
    // whole.
    log.Take();

    // A failed load still counts as finished and raises LoadingFinished with the flag set; the
    // failed page below raises LoadingFailed instead. The first address has a query and a
    // fragment, the second a fragment alone, and each is cut at the first of them before logging,
    // so the session values stay out of the log.
    native->SimulateLoadFailed("https://games.test.invalid/slot?token=secret#x");
    native->SimulatePageLoadFailed("https://games.test.invalid/slot#token=secret");
    EXPECT_EQ(events, (std::vector<std::string>{"finished, failed", "page failed"}));
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        (std::vector<std::string>{"WebView loading failed: https://games.test.invalid/slot",
                                  "WebView loading 'https://games.test.invalid/slot' failed."}));

    // A new load that succeeds clears the flag: the last event is a plain "finished".
    native->SimulateLoadStarted("https://games.test.invalid/next");
    native->SimulateLoadFinished("https://games.test.invalid/next");
    EXPECT_EQ(events.back(), "finished");
}

// Hide and Show change the frame rate of the whole loop, not just of the view, and do so without
// waiting for a frame.
TEST_F(NativeWebViewTest, AShownViewRunsTheAppAtThirtyFramesAHiddenOneAtSixty) {
    auto& view = Make({0, 0}, {1, 1});
    Start();
    EXPECT_EQ(loop.TargetFrameRate(), NativeWebView::ShownFrameRate);
    EXPECT_TRUE(view.Native2DWebView()->IsVisible());
    view.Hide();
    EXPECT_EQ(loop.TargetFrameRate(), NativeWebView::HiddenFrameRate);
    EXPECT_FALSE(view.Native2DWebView()->IsVisible());
    view.Show();
    EXPECT_EQ(loop.TargetFrameRate(), NativeWebView::ShownFrameRate);
    EXPECT_TRUE(view.IsVisible());

    // A view that starts hidden stays invisible once the platform has made it.
    Object& hidden = Object::Create("Hidden", canvasObject);
    EnsureRect(hidden);
    auto& other = hidden.AddComponent<NativeWebView>();
    // The set-up is started by hand and the object is switched off before a frame runs. The set-up
    // must still complete, and the view it makes must take over the hidden state.
    auto task = other.InitializeAsync();
    hidden.SetActive(false);
    loop.RunFrames(2);
    // Fatal, because the next line uses the platform view, which exists once the task is done.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(other.Native2DWebView()->IsVisible());
}

}  // namespace
}  // namespace nativewebviewtest
