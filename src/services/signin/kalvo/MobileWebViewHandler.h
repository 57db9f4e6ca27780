#pragma once
// MobileWebViewHandler: the sign-in page in the platform's web view, carried by a scene
// object "KALVOSignInWebView" that survives scene changes.
//
//   MobileWebViewHandler handler("https://www.site.invalid/sso");   // the redirect address
//   handler.CreateWebView(std::nullopt, false);                      // 20 px on every side
//   handler.LoadUrl(loginUrl);
//
// Every page the view starts (each redirect hop too) is checked before it is fetched: one at
// the redirect address with a code ends the page with OnAuthCodeReceived; one with "?error="
// ends it with OnAuthError("Authentication error"). A load error and an HTTP error status end
// it the same way, except the status 401, which leaves the page open. The view is stopped at
// once and its object destroyed at the end of the frame.
//
// Debug lines ("[KALVO] ...") name errors and statuses, never an address.
//
// Rules: main thread only. LoadUrl and DestroyWebView do nothing without a view.

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "services/signin/kalvo/WebViewHandler.h"

namespace platform::device {
class WebView;
}

namespace services::signin::kalvo {

namespace internal {
class SignInWebViewHost;
}

class MobileWebViewHandler final : public WebViewHandler {
public:
    static constexpr const char* ObjectName = "KALVOSignInWebView";
    static constexpr int DefaultMargin = 20;

    explicit MobileWebViewHandler(std::string redirectUrl);
    ~MobileWebViewHandler() override;

    void CreateWebView(std::optional<Margins> margins, bool transparentBackground) override;
    void LoadUrl(const std::string& url) override;
    void DestroyWebView() override;
    bool HasWebView() const override { return View() != nullptr; }

    // The view while it exists, else nullptr.
    platform::device::WebView* View() const;

private:
    void OnPageStarted(const std::string& url);
    void OnLoadError(const std::string& message);
    void OnHttpError(int status);
    void Fail();

    std::string _redirectUrl;
    platform::engine::Ref<internal::SignInWebViewHost> _host;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace services::signin::kalvo
