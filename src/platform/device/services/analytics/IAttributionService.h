#pragma once
// The attribution service as the program's attribution wrapper sees it: set up with a
// developer key, started, told the customer's user id, sent events with text parameters; it
// also hands over deep links that came through its own links (deferred or direct).
//
//   attribution.SetIsDebug(false);
//   attribution.InitSdk(devKey);
//   attribution.StartSdk();
//   attribution.SetCustomerUserId("4711");
//   attribution.SendEvent("af_login", {{"af_customer_user_id", "4711"}});
//
// Rules: calls from the main thread; deep links arrive on the main thread.

#include <functional>
#include <map>
#include <string>

namespace platform::device {

struct AttributionDeepLink {
    enum class Status { Found, NotFound, Error };
    Status status = Status::NotFound;
    std::string url;
    bool deferred = false;  // the link that led to the install, seen at the first start
    std::string error;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void SetIsDebug(bool debug) = 0;
    // Throws std::invalid_argument for an empty developer key, as the service refuses one.
    virtual void InitSdk(const std::string& devKey) = 0;
    virtual void StartSdk() = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name,
                           const std::map<std::string, std::string>& values) = 0;
    virtual void SetDeepLinkHandler(std::function<void(const AttributionDeepLink&)> handler) = 0;
};

}  // namespace platform::device
