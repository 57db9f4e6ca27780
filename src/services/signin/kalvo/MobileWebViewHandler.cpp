/*
 * Shows the sign-in page in a web view on its own scene object and turns the view's events into
 * one outcome. CreateWebView must come before LoadUrl, as it builds the view and subscribes to its
 * events. A started page with a code, or a failure, then tears the view down before the callback
 * runs, so the callback may open a new page at once.
 */
#include "services/signin/kalvo/MobileWebViewHandler.h"

#include <string>
#include <utility>

#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/ui/Screen.h"
#include "services/signin/kalvo/AuthRedirect.h"
#include "services/signin/kalvo/Kalvo.h"
#include "services/signin/kalvo/internal/SignInWebViewHost.h"

namespace services::signin::kalvo {

namespace {

constexpr const char* kAuthenticationError = "Authentication error";
constexpr int kUnauthorized = 401;

}  // namespace

MobileWebViewHandler::MobileWebViewHandler(std::string redirectUrl)
    : _redirectUrl(std::move(redirectUrl)) {}

MobileWebViewHandler::~MobileWebViewHandler() {
    // The event lambdas capture this and the scene object is not owned by the handler, so both
    // have to go before it does.
    DestroyWebView();
}

platform::device::WebView* MobileWebViewHandler::View() const {
    auto* host = _host.Get();
    return host ? &host->view : nullptr;
}

void MobileWebViewHandler::CreateWebView(std::optional<Margins> margins,
                                         bool transparentBackground) {
    // Removes a leftover view first, so a handler drives one view at a time; this also happens
    // when no loop is found below.
    DestroyWebView();
    auto* loop = platform::engine::Loop::Current();
    if (!loop) {
        Kalvo::LogDebug("No frame loop for the sign-in view");
        return;
    }
    auto& object = platform::engine::Object::Create(ObjectName);
    object.DontDestroyOnLoad();
    auto& host = object.AddComponent<internal::SignInWebViewHost>(*loop);
    _host = &host;
    auto& view = host.view;
    const Margins m =
        margins.value_or(Margins{DefaultMargin, DefaultMargin, DefaultMargin, DefaultMargin});
    const int width = platform::ui::Screen::Width();
    const int height = platform::ui::Screen::Height();
    view.SetBackgroundTransparent(transparentBackground);
    view.SetNativeZoomEnabled(true);
    view.ClearCookies();
    // Margins become a position and a size: 20 on every side of a 1000 x 600 screen gives {20, 20,
    // 960, 560}.
    view.Initialize({m.Left, m.Top, width - m.Left - m.Right, height - m.Top - m.Bottom});
    view.SetTextZoom(100);
    _subscriptions.push_back(view.LoadProgressChanged.SubscribeScoped(
        [this](const platform::device::WebView::LoadProgress& progress) {
            if (progress.kind == platform::device::WebView::ProgressKind::Started) {
                OnPageStarted(progress.url);
            }
        }));
    _subscriptions.push_back(view.LoadError.SubscribeScoped(
        [this](const std::string& message) { OnLoadError(message); }));
    _subscriptions.push_back(
        view.HttpError.SubscribeScoped([this](int status) { OnHttpError(status); }));
    view.Show();
}

void MobileWebViewHandler::LoadUrl(const std::string& url) {
    if (auto* view = View()) {
        view->LoadUrl(url);
    }
}

void MobileWebViewHandler::DestroyWebView() {
    // Dropped before Stop and Hide, so nothing they raise can come back into this handler.
    _subscriptions.clear();
    auto* host = _host.Get();
    // Cleared now because the object lives on until the end of the frame; View and HasWebView
    // report no view straight away.
    _host = nullptr;
    if (!host) {
        return;
    }
    host->view.Stop();
    host->view.Hide();
    platform::engine::Object::Destroy(host->GetObject());
}

void MobileWebViewHandler::OnPageStarted(const std::string& url) {
    // The code is looked for first, so an address that yields one is not tested for an error.
    if (auto code = AuthRedirect::CodeOf(url, _redirectUrl)) {
        DestroyWebView();
        if (OnAuthCodeReceived) {
            OnAuthCodeReceived(*code);
        }
        return;
    }
    if (AuthRedirect::IsError(url)) {
        Kalvo::LogDebug(kAuthenticationError);
        Fail();
    }
}

void MobileWebViewHandler::OnLoadError(const std::string& message) {
    Kalvo::LogDebug("Error while loading login url: [" + message + "]");
    Fail();
}

void MobileWebViewHandler::OnHttpError(int status) {
    Kalvo::LogDebug("Error while loading login url: CallOnHttpError[" + std::to_string(status) +
                    "]");
    // After a 401 the view and its subscriptions stay, so a later page can still deliver the code;
    // a 500 ends the page.
    if (status != kUnauthorized) {
        Fail();
    }
}

void MobileWebViewHandler::Fail() {
    DestroyWebView();
    if (OnAuthError) {
        OnAuthError(kAuthenticationError);
    }
}

}  // namespace services::signin::kalvo
