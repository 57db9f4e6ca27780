#pragma once
// WebViewHandler: the sign-in page's view as the sign-on's authentication sees it. It shows
// the identity provider's page and reports how the page ends: a code at the redirect address
// (OnAuthCodeReceived) or an error (OnAuthError, with the error text).
//
//   handler.OnAuthCodeReceived = [](const std::string& code) { exchange(code); };
//   handler.OnAuthError = [](const std::string& error) { fail(error); };
//   handler.CreateWebView(Margins{0, 0, 192, 0}, false);
//   handler.LoadUrl(loginUrl);
//   ...
//   handler.DestroyWebView();
//
// Margins are screen pixels left free around the view, in the order left, right, top,
// bottom. Each callback is called at most once per page, after which the view is gone.
//
// Rules: main thread only.

#include <functional>
#include <optional>
#include <string>

namespace services::signin::kalvo {

struct Margins {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};

class WebViewHandler {
public:
    virtual ~WebViewHandler() = default;

    std::function<void(const std::string& code)> OnAuthCodeReceived;
    std::function<void(const std::string& error)> OnAuthError;

    // No margins: 20 pixels on every side.
    virtual void CreateWebView(std::optional<Margins> margins, bool transparentBackground) = 0;
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void DestroyWebView() = 0;
    virtual bool HasWebView() const = 0;
};

}  // namespace services::signin::kalvo
