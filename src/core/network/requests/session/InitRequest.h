#pragma once
// Init::InitRequest: the first call of every start and reload. It needs no session; its answer
// sets the CDN host, the remote settings, the server-time offset, the device id every later
// request carries, and the checksum of the content-version list.
//
//   auto init = std::make_shared<Init::InitRequest>(previousDeviceId, facts, targets);
//   auto response = co_await init->RequestAsync();      // null on failure: init->Error()
//
// Nothing of the answer is applied unless the whole response was accepted; an answer without
// "cv" or "config" fails the call. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/network/transport/GenericRequest.h"

namespace core::Configuration {
class Config;
}
namespace core::app {
class Device;
}

namespace core::network::Init {

struct InitResponse : BaseResponse {
    struct RemoteConfigResponseData {
        std::int32_t Revision = 0;
        foundation::json::Value RemoteSettings;
        static void Map(foundation::json::Mapper<RemoteConfigResponseData>& m);
    };
    struct CvConfig {
        std::string Cdn;
        std::string Checksum;
        static void Map(foundation::json::Mapper<CvConfig>& m);
    };

    std::string CountryCode;
    std::string DeviceId;
    std::optional<RemoteConfigResponseData> Config;
    std::optional<CvConfig> Cv;
    std::int32_t Time = 0;

    static void Map(foundation::json::Mapper<InitResponse>& m);
};

// What the device and the build say about this start (the body's fields).
struct InitFacts {
    std::string uniqueId;    // Device::NativeId; empty in a development run
    std::string localeLong;  // "de_DE"
    std::string platform;    // "android", "ios", "windows", "huawei", "amazon"
    std::string version;     // the app version as text
    std::string language;    // the device's two-letter language, sent as "store"
    std::string bundleId;    // empty when the edition has none

    static InitFacts From(const Configuration::Config& config, const app::Device& device);
};

// Where the answer goes. The data manager supplies the parts it owns.
struct InitTargets {
    std::function<void(std::string cdnUrl)> setCdnUrl;
    std::function<void(std::int32_t revision, const foundation::json::Value& settings)>
        setRemoteConfig;
    std::function<void(std::int32_t deviceMinusServer)> setServerTimeDifference;
    std::function<void(std::string deviceId)> setDeviceId;
    std::function<void(std::string checksum)> setContentVersionChecksum;
    std::function<void(std::string baseUrl)> setContentPackBaseUrl;
    // The device's clock in Unix seconds.
    std::function<std::int64_t()> now;
};

class InitRequest : public GenericRequest<InitResponse> {
public:
    InitRequest(const std::optional<std::string>& dizovUniqueId, const InitFacts& facts,
                InitTargets targets);

protected:
    std::shared_ptr<InitResponse> FinalizeResponse(std::shared_ptr<InitResponse> response,
                                                   const foundation::json::Value& object,
                                                   const std::string& text) override;
    void HandleResponse(InitResponse& response) override;

private:
    InitTargets _targets;
};

}  // namespace core::network::Init
