#pragma once
// AttributionStandIn: an attribution service that sends nothing. Events are recorded with the
// customer user id that was set when they were sent; events before StartSdk are recorded as
// not started. SimulateDeepLink hands a link to the handler in the next frame.
//
//   AttributionStandIn attribution(loop);
//   attribution.InitSdk("dev-key");
//   attribution.StartSdk();
//   attribution.SendEvent("af_purchase", {{"af_revenue", "4.99"}});
//   attribution.Events()[0].customerUserId;
//
// Rules: main thread only; the loop must outlive the stand-in.

#include <vector>

#include "platform/device/services/analytics/IAttributionService.h"
#include "platform/device/services/internal/MainThread.h"

namespace platform::device {

class AttributionStandIn final : public IAttributionService {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
        std::string customerUserId;
        bool started = false;
    };

    explicit AttributionStandIn(engine::Loop& loop) : _main(loop) {}

    void SetIsDebug(bool debug) override { _debug = debug; }
    void InitSdk(const std::string& devKey) override;
    void StartSdk() override { _started = _initialized; }
    void SetCustomerUserId(const std::string& userId) override { _customerUserId = userId; }
    void SendEvent(const std::string& name,
                   const std::map<std::string, std::string>& values) override;
    void SetDeepLinkHandler(std::function<void(const AttributionDeepLink&)> handler) override {
        _handler = std::move(handler);
    }

    // --- The test's side
    void SimulateDeepLink(AttributionDeepLink link);

    // --- What it was asked
    bool IsDebug() const { return _debug; }
    bool IsInitialized() const { return _initialized; }
    bool IsStarted() const { return _started; }
    const std::string& DevKey() const { return _devKey; }
    const std::string& CustomerUserId() const { return _customerUserId; }
    const std::vector<Event>& Events() const { return _events; }

private:
    internal::MainThread _main;
    bool _debug = false;
    bool _initialized = false;
    bool _started = false;
    std::string _devKey;
    std::string _customerUserId;
    std::vector<Event> _events;
    std::function<void(const AttributionDeepLink&)> _handler;
};

}  // namespace platform::device
