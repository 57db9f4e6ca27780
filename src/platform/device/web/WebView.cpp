#include "platform/device/web/WebView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Loop.h"
#include "platform/net/http/HttpClient.h"

namespace platform::device {

namespace {
net::HttpClient*& InstalledPageClient() {
    static net::HttpClient* client = nullptr;
    return client;
}
}  // namespace

WebView::WebView(engine::Loop& loop) : _loop(&loop) {}

WebView::~WebView() {
    AbortFetch();
}

void WebView::SetPageClient(net::HttpClient* client) {
    InstalledPageClient() = client;
}

net::HttpClient* WebView::PageClient() {
    return InstalledPageClient();
}

void WebView::Initialize(ScreenRect rect) {
    if (_initializing || _initialized) {
        return;
    }
    _initializing = true;
    _rect = rect;
    _loop->GetDispatcher().Post([this, alive = _weak.GetRef()] {
        if (!alive) {
            return;
        }
        _initializing = false;
        _initialized = true;
        if (!_initialUrl.empty()) {
            Load(_initialUrl);
        }
        Initialized.Raise();
    });
}

void WebView::LoadUrl(std::string url) {
    if (!_initialized) {
        _initialUrl = std::move(url);
        return;
    }
    Load(url);
}

void WebView::Load(const std::string& url) {
    _loadedUrls.push_back(url);
    _currentUrl = url;
    if (PageClient()) {
        Fetch(url, 0);
    }
}

void WebView::Reload() {
    if (!_initialized) {
        return;
    }
    ++_reloads;
    if (PageClient() && !_currentUrl.empty()) {
        Fetch(_currentUrl, 0);
    }
}

void WebView::Stop() {
    ++_generation;
    AbortFetch();
}

// Redirects are followed here, hop by hop, so that every address the page passes through is
// reported as a started page before it is fetched.
void WebView::Fetch(const std::string& url, int hop) {
    AbortFetch();
    const auto generation = ++_generation;
    const auto alive = _weak.GetRef();
    LoadProgressChanged.Raise({ProgressKind::Started, 0.0, url});
    if (!alive || generation != _generation || !PageClient()) {
        return;
    }
    auto request = net::HttpRequest::Get(url);
    request.followRedirects = false;
    request.timeoutSeconds = PageTimeoutSeconds;
    request.connectTimeoutSeconds = PageTimeoutSeconds;
    _fetch = std::make_unique<net::HttpRequestHandle>(
        PageClient()->Send(std::move(request), [this, alive, url, hop](net::HttpResponse response) {
            if (!alive || response.result == net::HttpResult::Aborted) {
                return;
            }
            _fetch.reset();
            OnFetched(url, hop, response);
        }));
}

void WebView::OnFetched(const std::string& url, int hop, const net::HttpResponse& response) {
    const bool finished = response.result == net::HttpResult::Finished;
    if (finished && response.IsRedirectStatus() && !response.redirectUrl.empty()) {
        if (hop < MaxRedirects) {
            _currentUrl = response.redirectUrl;
            Fetch(response.redirectUrl, hop + 1);
            return;
        }
        LoadError.Raise("too many redirects");
    } else if (finished && response.IsSuccessStatus()) {
        SimulateLoadFinished(url);
        return;
    } else if (finished) {
        HttpError.Raise(response.status);
    } else {
        LoadError.Raise(response.error);
    }
    const auto alive = _weak.GetRef();
    if (alive) {
        SimulateLoadFailed(url);
    }
    if (alive) {
        SimulatePageLoadFailed(url);
    }
}

void WebView::AbortFetch() {
    if (_fetch) {
        auto fetch = std::move(_fetch);
        fetch->Abort();
    }
}

void WebView::EvaluateJavaScript(std::string script, ScriptResult onResult) {
    if (!_initialized) {
        return;
    }
    _scripts.push_back(std::move(script));
    if (onResult) {
        _pendingResults.push_back(std::move(onResult));
    }
}

void WebView::AddPageLoadScript(const std::string& script) {
    if (std::find(_pageLoadScripts.begin(), _pageLoadScripts.end(), script) ==
        _pageLoadScripts.end()) {
        _pageLoadScripts.push_back(script);
    }
}

void WebView::RemovePageLoadScript(const std::string& script) {
    _pageLoadScripts.erase(std::remove(_pageLoadScripts.begin(), _pageLoadScripts.end(), script),
                           _pageLoadScripts.end());
}

void WebView::SetRect(ScreenRect rect) {
    if (rect == _rect) {
        return;
    }
    _rect = rect;
    if (_initialized) {
        ++_rectChanges;
    }
}

void WebView::SimulateLoadStarted(const std::string& url) {
    LoadProgressChanged.Raise({ProgressKind::Started, 0.0, url});
}

void WebView::SimulateLoadProgress(double progress) {
    const double p = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    LoadProgressChanged.Raise({ProgressKind::Progress, p, _currentUrl});
}

void WebView::SimulateLoadFinished(const std::string& url) {
    _currentUrl = url;
    LoadProgressChanged.Raise({ProgressKind::Finished, 1.0, url});
}

void WebView::SimulateLoadFailed(const std::string& url) {
    _currentUrl = url;
    LoadProgressChanged.Raise({ProgressKind::Failed, 1.0, url});
}

void WebView::SimulatePageLoadFailed(const std::string& url) {
    PageLoadFailed.Raise(url);
}

void WebView::SimulateMessage(const std::string& message) {
    MessageEmitted.Raise(message);
}

bool WebView::SimulateScriptResult(const std::string& result) {
    if (_pendingResults.empty()) {
        return false;
    }
    auto callback = std::move(_pendingResults.front());
    _pendingResults.erase(_pendingResults.begin());
    callback(result);
    return true;
}

}  // namespace platform::device
