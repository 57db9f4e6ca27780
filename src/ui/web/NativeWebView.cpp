/*
 * Ties a native web view to a rectangle in the UI. The view object is created early so that a page
 * can be requested at once, but it becomes usable only after an asynchronous initialization. Until
 * then, page scripts, volume and visibility are kept in members, and the initialization or a later
 * event hands them over. After that, each Update recomputes the screen area and moves the view
 * when it has changed, while the view's events are turned into this component's own. The native
 * view is released in OnDestroy, which also ends an initialization still waiting.
 */
#include "ui/web/NativeWebView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/config/AudioManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"

namespace ui {

using foundation::Log;
using platform::device::WebView;
using platform::engine::Ref;
using platform::engine::Task;

namespace {

constexpr std::string_view Tag = foundation::LogChannel::WebView;

// To the nearest whole pixel, halves to the even neighbour.
int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

bool MutedApp() {
    return core::app::AudioManager::Instance().Muted();
}

}  // namespace

// --- Properties

platform::ui::RectTransform* NativeWebView::Viewport() const {
    // The component's own object serves as the viewport when none is set or the set one is gone.
    // Callers must still handle null, for an object without a rectangle.
    auto* object = _viewport ? _viewport.Get() : &GetObject();
    return platform::ui::AsRect(*object);
}

void NativeWebView::SetViewport(platform::engine::Object* viewport) {
    _viewport = viewport;
}

void NativeWebView::SetVolume(float volume) {
    // 1.4 becomes 1 and -0.2 becomes 0. NaN would pass through the clamp and end up in the script,
    // so a value that is not finite counts as full volume.
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    ApplyVolume();
}

// Null until the native side is ready. Callers then skip the native call and rely on the stored
// state.
platform::device::WebView* NativeWebView::Native2DWebView() const {
    return _view && _view->IsInitialized() ? _view.get() : nullptr;
}

// --- Pages

void NativeWebView::LoadUrl(const std::string& url) {
    // Keeps RunInitialize from replacing this page with initialUrl when it is requested before
    // initialization.
    _urlGiven = true;
    EnsureView().LoadUrl(url);
}

void NativeWebView::Reload() {
    if (auto* view = Native2DWebView()) {
        view->Reload();
    }
}

// The scripts go first, so they are no longer registered when the blank page loads. Through
// LoadUrl this also counts as a given page, so a Reset before initialization suppresses
// initialUrl.
void NativeWebView::Reset() {
    RemoveAllPageLoadScript();
    LoadUrl("about:blank");
}

void NativeWebView::Show() {
    GetObject().SetActive(true);
}

void NativeWebView::Hide() {
    GetObject().SetActive(false);
}

// Each script is kept once. The list is the record from which RunInitialize registers the scripts
// added before the view was ready.
void NativeWebView::AddPageLoadScript(const std::string& script) {
    if (std::find(_pageLoadScripts.begin(), _pageLoadScripts.end(), script) !=
        _pageLoadScripts.end()) {
        return;
    }
    _pageLoadScripts.push_back(script);
    if (auto* view = Native2DWebView()) {
        view->AddPageLoadScript(script);
    }
}

void NativeWebView::RemovePageLoadScript(const std::string& script) {
    auto it = std::find(_pageLoadScripts.begin(), _pageLoadScripts.end(), script);
    if (it == _pageLoadScripts.end()) {
        return;
    }
    _pageLoadScripts.erase(it);
    if (auto* view = Native2DWebView()) {
        view->RemovePageLoadScript(script);
    }
}

void NativeWebView::RemoveAllPageLoadScript() {
    _pageLoadScripts.clear();
    if (auto* view = Native2DWebView()) {
        view->RemoveAllPageLoadScripts();
    }
}

// --- Placement

NativeWebView::ScreenRect NativeWebView::ViewportRect() const {
    auto* viewport = Viewport();
    if (!viewport) {
        return {};
    }
    const auto corners = viewport->GetWorldCorners();
    platform::engine::Vector3 topLeft = corners[1];
    platform::engine::Vector3 bottomRight = corners[3];
    auto* canvas = platform::ui::Canvas::Of(viewport->GetObject());
    // On an overlay canvas the world corners are already screen pixels; for the other modes the
    // camera has to project them.
    if (canvas && canvas->RenderMode() != platform::ui::CanvasRenderMode::ScreenSpaceOverlay) {
        if (auto* camera = canvas->WorldCamera()) {
            const auto tl = platform::ui::RectTransformUtility::WorldToScreenPoint(camera, topLeft);
            const auto br =
                platform::ui::RectTransformUtility::WorldToScreenPoint(camera, bottomRight);
            topLeft = {tl.x, tl.y, 0};
            bottomRight = {br.x, br.y, 0};
        } else {
            Log::Error(NoCameraError, Tag);
        }
    }
    // UI coordinates grow upwards, the view's rectangle downwards. On a screen 1000 high, corners
    // (100, 900) and (500, 300) give x 100, y 100, width 400, height 600.
    return {Round(topLeft.x), Round(platform::ui::Screen::Height() - topLeft.y),
            Round(bottomRight.x - topLeft.x), Round(topLeft.y - bottomRight.y)};
}

// Shrinks one side and centres the result. An area of 1000 x 500 at ratio 1 becomes 500 x 500 with
// x moved by 250; at ratio 4 it becomes 1000 x 250 with y moved by 125. A negative ratio means no
// fitting, and a zero height is returned as it is, to avoid the division.
NativeWebView::ScreenRect NativeWebView::FitToAspect(ScreenRect rect, double aspectRatio) {
    if (aspectRatio < 0 || rect.height == 0) {
        return rect;
    }
    const double width = rect.width;
    const double height = rect.height;
    if (aspectRatio < width / height) {
        const int newWidth = Round(height * aspectRatio);
        rect.x += Round((width - newWidth) * 0.5);
        rect.width = newWidth;
    } else {
        const int newHeight = Round(width / aspectRatio);
        rect.y += Round((height - newHeight) * 0.5);
        rect.height = newHeight;
    }
    return rect;
}

void NativeWebView::Resize() {
    FitSurface();
    _desiredWebViewArea = FitToAspect(ViewportRect(), _aspectRatio);
    // Update calls this every frame, so the native rectangle is set only when it differs.
    if (auto* view = Native2DWebView(); view && view->Rect() != _desiredWebViewArea) {
        view->SetRect(_desiredWebViewArea);
    }
}

// --- Life

void NativeWebView::Awake() {
    EnsureView();
}

// Creates the view on first use, so LoadUrl may come before Awake. Throws std::logic_error when no
// loop is running.
platform::device::WebView& NativeWebView::EnsureView() {
    if (!_view) {
        auto* loop = platform::engine::Loop::Current();
        if (!loop) {
            throw std::logic_error("NativeWebView needs a running loop");
        }
        _view = std::make_unique<WebView>(*loop);
    }
    return *_view;
}

void NativeWebView::Start() {
    InitializeAsync().Forget(Tag);
}

// May be called before Start and more than once: the first call starts the work and all callers
// wait on the same completion. The flag is not cleared, so a failed initialization is not tried
// again.
Task<void> NativeWebView::InitializeAsync() {
    if (!_initializing) {
        _initializing = true;
        RunInitialize().Forget(Tag);
    }
    return _initialization.GetTask();
}

Task<void> NativeWebView::RunInitialize() {
    const Ref<NativeWebView> self(this);
    try {
        EnsureView();
        if (!_urlGiven && !initialUrl.empty()) {
            _view->LoadUrl(initialUrl);
        }
        ScreenRect area = ViewportRect();
        // The view starts shifted by OffscreenOffset; the first Resize after _initialized is set
        // moves it to its real area.
        area.y -= OffscreenOffset;
        CreateSurface();
        // Only the view's listener holds the completion source: a view that goes before it
        // is ready breaks the wait instead of leaving this routine suspended for good.
        platform::engine::Subscription subscription;
        Task<void> initialized = [&] {
            platform::engine::TaskCompletionSource<void> ready;
            auto task = ready.GetTask();
            subscription =
                _view->Initialized.SubscribeScoped([ready]() mutable { ready.SetResult(); });
            return task;
        }();
        // Called after subscribing, so an Initialized event raised within this call is not missed.
        _view->Initialize(area);
        co_await initialized;
        // The component may have been destroyed during the wait, so no member is touched before
        // this check.
        if (!self) {
            co_return;
        }
        if (_view->SupportsMuting()) {
            _view->SetMuted(MutedApp());
        }
        // OnDisable could not reach a view that was not ready, so an object that is inactive by
        // now has its view hidden here.
        if (!GetObject().ActiveInHierarchy()) {
            _view->SetVisible(false);
            _visible = false;
        }
        if (auto* image = _surfaceImage.Get()) {
            image->SetColor({1, 1, 1, 1});
        }
        _view->SetNativeZoomEnabled(false);
        for (const auto& script : _pageLoadScripts) {
            _view->AddPageLoadScript(script);
        }
        // These callbacks capture this directly, which holds because OnDestroy drops the
        // subscriptions.
        _viewSubscriptions.push_back(_view->LoadProgressChanged.SubscribeScoped(
            [this](const WebView::LoadProgress& progress) { OnLoadProgress(progress); }));
        _viewSubscriptions.push_back(_view->PageLoadFailed.SubscribeScoped(
            [this](const std::string& url) { OnPageLoadFailed(url); }));
        _viewSubscriptions.push_back(_view->MessageEmitted.SubscribeScoped(
            [this](const std::string& message) { MessageEmitted.Raise(message); }));
        // Set before the waiters are released, so code that resumes from the wait finds the
        // component initialized.
        _initialized = true;
        _initialization.SetResult();
    } catch (...) {
        // The completion source is a member, so the error can be passed on only while the
        // component exists.
        if (self) {
            _initialization.SetException(std::current_exception());
        }
    }
}

// The surface the native view covers: transparent until the view is ready.
void NativeWebView::CreateSurface() {
    auto* viewport = Viewport();
    if (!viewport || _editorWebViewTrans) {
        return;
    }
    auto& surface =
        platform::engine::Object::Create(std::string(SurfaceName), &viewport->GetObject());
    platform::ui::EnsureRect(surface).SetPlacement({0.5, 0.5}, {0.5, 0.5}, {0, 0}, {0, 0});
    auto& image = surface.AddComponent<platform::ui::Image>();
    image.SetColor({1, 1, 1, 0});
    _editorWebViewTrans = &surface;
    _surfaceImage = &image;
    FitSurface();
}

// The surface keeps the viewport's middle and its aspect-fitted size as the viewport changes.
void NativeWebView::FitSurface() {
    auto* viewport = Viewport();
    auto* surface = _editorWebViewTrans.Get();
    if (!viewport || !surface) {
        return;
    }
    const auto local = viewport->GetRect();
    // Only the fitted size is used; the centring comes from the middle anchors set in
    // CreateSurface.
    const ScreenRect fitted =
        FitToAspect({0, 0, Round(local.width), Round(local.height)}, _aspectRatio);
    platform::ui::EnsureRect(*surface).SetSizeDelta(
        {static_cast<double>(fitted.width), static_cast<double>(fitted.height)});
}

void NativeWebView::Update() {
    if (_initialized) {
        Resize();
    }
}

// The frame rate is set even when the view is not ready; only the native visibility has to wait.
void NativeWebView::OnEnable() {
    platform::ui::Screen::SetTargetFrameRate(ShownFrameRate);
    if (auto* view = Native2DWebView()) {
        view->SetVisible(true);
    }
    _visible = true;
}

void NativeWebView::OnDisable() {
    platform::ui::Screen::SetTargetFrameRate(HiddenFrameRate);
    if (auto* view = Native2DWebView()) {
        view->SetVisible(false);
    }
    _visible = false;
}

// The surface is destroyed explicitly because it hangs under the viewport, which may be another
// object that lives on. The subscriptions go before the view whose events they follow.
void NativeWebView::OnDestroy() {
    if (auto* surface = _editorWebViewTrans.Get()) {
        platform::engine::Object::Destroy(*surface);
    }
    _viewSubscriptions.clear();
    _view.reset();
}

// --- Page events

void NativeWebView::OnLoadProgress(const WebView::LoadProgress& progress) {
    switch (progress.kind) {
        case WebView::ProgressKind::Started:
            _lastLoadFailed = false;
            break;
        case WebView::ProgressKind::Finished:
            _lastLoadFailed = false;
            // Each page brings its own media elements, so the volume is applied again before
            // listeners hear of the finished load.
            ApplyVolume();
            LoadingFinished.Raise();
            break;
        case WebView::ProgressKind::Failed: {
            _lastLoadFailed = true;
            // Copied before the event, since a listener may load another page and the log should
            // name the one that failed. LoadingFinished is raised on failure too, with
            // _lastLoadFailed already set.
            const std::string url = _view ? _view->CurrentUrl() : progress.url;
            LoadingFinished.Raise();
            Log::Error("WebView loading failed: " + PageAddress(url), Tag);
            break;
        }
        case WebView::ProgressKind::Progress:
            break;
    }
}

void NativeWebView::OnPageLoadFailed(const std::string& url) {
    _lastLoadFailed = true;
    LoadingFailed.Raise();
    Log::Error("WebView loading '" + PageAddress(url) + "' failed.", Tag);
}

// Muting the app wins over _volume without changing it. The script reaches only the media elements
// present at that moment.
void NativeWebView::ApplyVolume() {
    if (auto* view = Native2DWebView()) {
        view->EvaluateJavaScript(VolumeScript(MutedApp() ? 0.0f : _volume));
    }
}

// --- Helpers

std::string NativeWebView::PageAddress(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

std::string NativeWebView::VolumeScript(float volume) {
    char number[32];
    // to_chars writes a decimal point in every locale, as JavaScript needs, so 0.5 stays "0.5". It
    // adds no terminator, hence the end pointer.
    const auto end = std::to_chars(number, number + sizeof number, volume).ptr;
    return "document.querySelectorAll('video, audio').forEach(mediaElement => "
           "mediaElement.volume = " +
           std::string(number, end) + ")";
}

}  // namespace ui
