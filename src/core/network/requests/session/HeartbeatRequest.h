#pragma once
// HeartbeatRequest: the call that keeps the session alive and brings the whole state of the
// player up to date (path "heartbeat", with the session, bad-connection handling on, no error
// popup). The session service sends it at start-up and every minute and hands each answered
// request to its listeners.
//
//   HeartbeatFacts facts{config.AppVersion(), remoteConfig.ConfigRevision()};
//   auto heartbeat = std::make_shared<HeartbeatRequest>(std::vector<int>{4, 6, 115}, facts);
//   auto response = co_await heartbeat->RequestAsync();      // null on failure
//
// Body, in this order: "deviceId", "sessionId", "advertisingId" false, "version",
// "configRevision", "lobby" "social", "screen" "splash".
//
// The answer is all or nothing. Besides the typed read by name, the request reads by hand:
// the events ("events" must be an array; each event needs "outputData", "settings" and
// "mobileTeasers"; events outside the app version's "minVersion"/"maxVersion" are left out;
// the rest keep the document's order), "user"."inventory", the unlock levels of "featureList"
// and "eventList" (a feature entry wins) and "user"."splitTests". An answer without a user id,
// or with one malformed event, fails the whole call with "Error while finalizing response"
// after an error line that names what failed (for an event, its position and slug); nothing
// of it is applied.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/config/Version.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

// What the body and the event filter need of the running build and the remote settings.
struct HeartbeatFacts {
    Configuration::Version appVersion;  // Config::AppVersion
    std::int32_t configRevision = 0;    // RemoteConfig::ConfigRevision
};

class HeartbeatRequest : public GenericRequest<HeartbeatResponse> {
public:
    // The API error codes in notTraceable are not written as error lines when the answer
    // reports them.
    HeartbeatRequest(const std::optional<std::vector<int>>& notTraceable, HeartbeatFacts facts);

protected:
    std::shared_ptr<HeartbeatResponse> FinalizeResponse(std::shared_ptr<HeartbeatResponse> response,
                                                        const foundation::json::Value& object,
                                                        const std::string& text) override;

private:
    Configuration::Version _appVersion;
};

}  // namespace core::network
