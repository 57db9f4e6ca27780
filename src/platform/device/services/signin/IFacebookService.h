#pragma once
// The Facebook sign-in service as the program's provider sees it.
//
//   if (!facebook.IsInitialized()) facebook.Init([&] { ... }, [](bool) {});
//   facebook.LogInWithReadPermissions({"public_profile", "email"},
//       [](const FacebookLoginResult& r) { if (r.accessToken) use(r.accessToken->tokenString); });
//
// Rules: calls from the main thread; answers on the main thread in a later frame. Access tokens
// are secrets: never write one to a log line.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::device {

struct FacebookAccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
};

struct FacebookLoginResult {
    bool cancelled = false;
    std::string error;  // empty unless the sign-in failed
    std::optional<FacebookAccessToken> accessToken;
};

class IFacebookService {
public:
    virtual ~IFacebookService() = default;
    virtual bool IsInitialized() const = 0;
    // onHide tells whether the service's own screens now cover the app.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool shown)> onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(
        std::vector<std::string> permissions,
        std::function<void(const FacebookLoginResult&)> onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;
};

}  // namespace platform::device
