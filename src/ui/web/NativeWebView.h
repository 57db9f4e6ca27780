#pragma once
// NativeWebView: places the platform's embedded web view exactly over a rectangle of the UI
// and keeps it there every frame (namespace ui). It adds a letterboxing aspect ratio, scripts
// that run on every page load, the page's media volume and three events. Game pages, the clubs'
// info video and the web layer derive their views from it.
//
//   auto& view = object.AddComponent<NativeWebView>();
//   view.SetViewport(&area);                       // the UI rectangle to cover
//   view.AddPageLoadScript("document.body.style.overflow = 'hidden';");
//   co_await view.InitializeAsync();               // also runs by itself when it starts
//   view.LoadUrl(session.Url);
//   view.LoadingFinished.Subscribe([&] { if (!view.LastLoadFailed()) Reveal(); });
//
// Placement. The viewport's world corners are taken to screen pixels (through the camera of
// its canvas when the canvas draws through one; "There is no Camera for your canvas!" and
// unconverted corners when such a canvas has none), measured from the top-left corner, rounded
// to whole pixels (halves to even), then fitted to AspectRatio (centred, the other side kept).
// The native view is created 10000 pixels off-screen and, once initialised, set to that area
// whenever it differs (checked every frame).
//
// Loads. A finished load applies the page volume and raises LoadingFinished; a failed one
// raises LoadingFinished too, then logs "WebView loading failed: <URL>"; the separate page-load
// failure raises LoadingFailed and logs "WebView loading '<URL>' failed." (errors, "webview").
// URLs in log lines are written without their query and fragment: game pages carry the
// session in them. LastLoadFailed tells the outcome of the last load to LoadingFinished's
// handlers.
//
// Shown (the object active), the app runs at 30 frames per second; hidden, at 60.
//
// Rules: main thread only. Calls before the view exists are kept: the URL becomes the initial
// one, scripts are installed at initialisation, Reload and the volume script do nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/web/WebView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::ui {
class RectTransform;
class Image;
}  // namespace platform::ui

namespace ui {

class NativeWebView : public platform::engine::Component {
public:
    using ScreenRect = platform::device::ScreenRect;

    static constexpr int ShownFrameRate = 30;
    static constexpr int HiddenFrameRate = 60;
    static constexpr int OffscreenOffset = 10000;
    static constexpr std::string_view SurfaceName = "[Editor WebView]";
    static constexpr std::string_view NoCameraError = "There is no Camera for your canvas!";

    // --- Set in the scene
    std::string initialUrl;
    bool showNativeKeyboard = true;

    // The UI rectangle to cover: the component's own object unless set.
    platform::ui::RectTransform* Viewport() const;
    void SetViewport(platform::engine::Object* viewport);
    double AspectRatio() const { return _aspectRatio; }
    // Any negative value means none and is kept as -1.
    void SetAspectRatio(double ratio) { _aspectRatio = ratio < 0 ? -1 : ratio; }
    bool ShowNativeKeyboard() const { return showNativeKeyboard; }
    float Volume() const { return _volume; }
    // Clamped to 0..1 and applied to the page at once.
    void SetVolume(float volume);

    // --- Pages
    void LoadUrl(const std::string& url);
    void Reload();
    // Removes every page-load script and loads "about:blank".
    void Reset();
    void Show();
    void Hide();

    // --- Page-load scripts (no duplicates)
    void AddPageLoadScript(const std::string& script);
    void RemovePageLoadScript(const std::string& script);
    void RemoveAllPageLoadScript();
    const std::vector<std::string>& PageLoadScripts() const { return _pageLoadScripts; }

    // --- Placement
    void Resize();
    ScreenRect DesiredArea() const { return _desiredWebViewArea; }
    // The viewport's rectangle in screen pixels before aspect fitting.
    ScreenRect ViewportRect() const;
    static ScreenRect FitToAspect(ScreenRect rect, double aspectRatio);

    // --- Life
    // Starts the platform view once; later calls give the same task.
    platform::engine::Task<void> InitializeAsync();
    bool IsInitialized() const { return _initialized; }
    // The live platform view, or nullptr until it has been created.
    platform::device::WebView* Native2DWebView() const;
    // Whether the native view is to be drawn (follows the object's activation).
    bool IsVisible() const { return _visible; }
    // Whether the last load that ended failed (set before LoadingFinished is raised).
    bool LastLoadFailed() const { return _lastLoadFailed; }

    platform::engine::Event<> LoadingFinished;
    platform::engine::Event<> LoadingFailed;
    platform::engine::Event<const std::string&> MessageEmitted;

    // The URL without its query and fragment, as log lines write it.
    static std::string PageAddress(std::string_view url);
    // The script that sets the volume of the page's media elements.
    static std::string VolumeScript(float volume);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::device::WebView& EnsureView();
    platform::engine::Task<void> RunInitialize();
    void CreateSurface();
    void FitSurface();
    void OnLoadProgress(const platform::device::WebView::LoadProgress& progress);
    void OnPageLoadFailed(const std::string& url);
    void ApplyVolume();

    platform::engine::Ref<platform::engine::Object> _viewport;
    double _aspectRatio = -1;
    float _volume = 1;
    std::unique_ptr<platform::device::WebView> _view;
    platform::engine::Ref<platform::engine::Object> _editorWebViewTrans;
    platform::engine::Ref<platform::ui::Image> _surfaceImage;
    ScreenRect _desiredWebViewArea;
    std::vector<std::string> _pageLoadScripts;
    bool _urlGiven = false;
    bool _initializing = false;
    bool _initialized = false;
    bool _visible = true;
    bool _lastLoadFailed = false;
    platform::engine::TaskCompletionSource<void> _initialization;
    std::vector<platform::engine::Subscription> _viewSubscriptions;
};

}  // namespace ui
