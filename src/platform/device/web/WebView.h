#pragma once
// WebView: the embedded web view, a native view drawn over a rectangle of the screen. This
// platform has no browser engine: the stand-in records everything it is asked (URLs, reloads,
// scripts, placement, visibility) and never runs a script. By default it reports page events
// only when a test raises them; with a page client installed (SetPageClient, the runnable
// client's platform does it) every load fetches the page with that HTTP client and reports
// Finished for a 2xx answer, else Failed and PageLoadFailed; before those, HttpError names the
// status of an answer that is no success and LoadError the transport's message.
//
//   WebView view(loop);
//   view.Initialize({0, -10000, 800, 600});          // off-screen first, as callers do
//   loop.RunFrame();                                  // Initialized is raised, IsInitialized()
//   view.LoadUrl("https://games.example/slot?session=...");
//   view.EvaluateJavaScript("document.title");       // recorded in Scripts()
//   view.SimulateLoadFinished("https://games.example/slot");   // from the test
//
// Life. Initialize starts the native view; it reports itself initialised in the dispatch step
// of the next frame (Initialized). A URL given before that is the initial URL, loaded when
// the view exists. Reload, EvaluateJavaScript and SetRect do nothing until then but SetRect
// remembers the rectangle. Page-load scripts are kept in order without duplicates.
//
// Events (raised on the main thread by the Simulate calls): LoadProgressChanged with the kind
// Started, Progress, Finished or Failed and a progress 0..1; PageLoadFailed with the URL;
// MessageEmitted with the page's message text. A finished or failed load sets CurrentUrl to
// the URL it names (the page may have been redirected).
//
// Fetching (with a page client): Started is raised when the load begins and again for every
// redirect hop, with the hop's address, before that address is fetched (at most MaxRedirects
// hops; one more is a LoadError); the last answer ends it. A handler of Started may Stop the
// view, and the hop is then not fetched. A newer load, a reload, Stop or the view's
// destruction aborts the fetch in flight, whose end is then not reported. A page is fetched
// for at most PageTimeoutSeconds.
//
// Rules: main thread only. The loop must outlive the view, the page client every view that
// fetches with it. URLs may carry session tokens, so the view writes no log line with a URL
// in it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"

namespace platform::engine {
class Loop;
}
namespace platform::net {
class HttpClient;
class HttpRequestHandle;
struct HttpResponse;
}  // namespace platform::net

namespace platform::device {

// A rectangle of the screen in pixels, x and y from the top-left corner.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class WebView {
public:
    enum class ProgressKind { Started, Progress, Finished, Failed };
    struct LoadProgress {
        ProgressKind kind = ProgressKind::Started;
        double progress = 0;
        std::string url;
    };
    using ScriptResult = std::function<void(const std::string&)>;

    static constexpr double PageTimeoutSeconds = 30;
    static constexpr int MaxRedirects = 10;

    explicit WebView(engine::Loop& loop);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // The HTTP client that views fetch their pages with (nullptr: record only, the default).
    static void SetPageClient(net::HttpClient* client);
    static net::HttpClient* PageClient();

    // --- Life
    void Initialize(ScreenRect rect);
    bool IsInitializing() const { return _initializing; }
    bool IsInitialized() const { return _initialized; }
    engine::Event<> Initialized;

    // --- Pages
    void LoadUrl(std::string url);
    void Reload();
    // Ends the fetch in flight without reporting it and follows no further redirect.
    void Stop();
    const std::string& InitialUrl() const { return _initialUrl; }
    const std::string& CurrentUrl() const { return _currentUrl; }
    // Every URL the live view was asked to load, the initial one first, in order.
    const std::vector<std::string>& LoadedUrls() const { return _loadedUrls; }
    int ReloadCount() const { return _reloads; }

    // --- Scripts (recorded, never run)
    void EvaluateJavaScript(std::string script, ScriptResult onResult = {});
    const std::vector<std::string>& Scripts() const { return _scripts; }
    void AddPageLoadScript(const std::string& script);
    void RemovePageLoadScript(const std::string& script);
    void RemoveAllPageLoadScripts() { _pageLoadScripts.clear(); }
    const std::vector<std::string>& PageLoadScripts() const { return _pageLoadScripts; }

    // --- Placement and looks
    void SetRect(ScreenRect rect);
    ScreenRect Rect() const { return _rect; }
    // How often the live view was moved or resized (SetRect with a new rectangle).
    int RectChanges() const { return _rectChanges; }
    void SetVisible(bool visible) { _visible = visible; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool IsVisible() const { return _visible; }
    bool SupportsMuting() const { return true; }
    void SetMuted(bool muted) { _muted = muted; }
    bool IsMuted() const { return _muted; }
    void SetNativeZoomEnabled(bool enabled) { _nativeZoom = enabled; }
    bool NativeZoomEnabled() const { return _nativeZoom; }
    void SetBackgroundTransparent(bool transparent) { _transparent = transparent; }
    bool BackgroundTransparent() const { return _transparent; }
    // Text size in percent of the page's own (100: unchanged).
    void SetTextZoom(int percent) { _textZoom = percent; }
    int TextZoom() const { return _textZoom; }
    void ClearCookies() { ++_cookieClears; }
    int CookieClears() const { return _cookieClears; }

    // --- Events
    engine::Event<const LoadProgress&> LoadProgressChanged;
    engine::Event<const std::string&> PageLoadFailed;
    engine::Event<const std::string&> MessageEmitted;
    // A page answered with this status, neither a success nor a redirect.
    engine::Event<int> HttpError;
    // A page could not be fetched at all: the transport's message.
    engine::Event<const std::string&> LoadError;

    // --- What the page does, raised by tests
    void SimulateLoadStarted(const std::string& url);
    void SimulateLoadProgress(double progress);
    void SimulateLoadFinished(const std::string& url);
    void SimulateLoadFailed(const std::string& url);
    void SimulatePageLoadFailed(const std::string& url);
    void SimulateMessage(const std::string& message);
    // Answers the oldest script that asked for a result. False when none is waiting.
    bool SimulateScriptResult(const std::string& result);

private:
    void Load(const std::string& url);
    void Fetch(const std::string& url, int hop);
    void OnFetched(const std::string& url, int hop, const net::HttpResponse& response);
    void AbortFetch();

    engine::Loop* _loop;
    bool _initializing = false;
    bool _initialized = false;
    std::string _initialUrl;
    std::string _currentUrl;
    std::vector<std::string> _loadedUrls;
    int _reloads = 0;
    std::vector<std::string> _scripts;
    std::vector<ScriptResult> _pendingResults;
    std::vector<std::string> _pageLoadScripts;
    ScreenRect _rect;
    int _rectChanges = 0;
    bool _visible = true;
    bool _muted = false;
    bool _nativeZoom = true;
    bool _transparent = false;
    int _textZoom = 100;
    int _cookieClears = 0;
    std::unique_ptr<net::HttpRequestHandle> _fetch;
    // Counts loads and stops, so that a hop's answer knows whether it is still wanted.
    std::uint64_t _generation = 0;
    engine::WeakFactory<WebView> _weak{this};
};

}  // namespace platform::device
