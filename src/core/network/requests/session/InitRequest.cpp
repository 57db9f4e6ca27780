/*
 * Builds the init call from facts about the build and the device and passes the answer on through
 * callbacks. InitFacts::From gathers the facts, the constructor turns them into body fields,
 * FinalizeResponse turns away an answer without its required blocks, and HandleResponse gives each
 * part to its target. HandleResponse dereferences those blocks unchecked, so it relies on
 * FinalizeResponse having accepted the answer first. The tables at the end bind the answer's keys.
 */
#include "core/network/requests/session/InitRequest.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "core/config/Config.h"
#include "core/config/Device.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/UnixTime.h"

namespace core::network::Init {
namespace {

namespace json = foundation::json;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

InitFacts InitFacts::From(const Configuration::Config& config, const app::Device& device) {
    InitFacts facts;
    facts.uniqueId = device.NativeId();
    facts.localeLong = app::Device::LocaleLong();
    // Lower-cased here because the text goes out unchanged as the body's "type".
    facts.platform = Lower(Configuration::PlatformName(config.Platform()));
    facts.version = config.AppVersion().ToString();
    facts.language = device.Locale();
    facts.bundleId = config.AppBundleId();
    return facts;
}

InitRequest::InitRequest(const std::optional<std::string>& dizovUniqueId, const InitFacts& facts,
                         InitTargets targets)
    : GenericRequest("init", false, false, false), _targets(std::move(targets)) {
    // An empty id leaves the key out of the body; it is not sent as an empty text.
    if (!facts.uniqueId.empty()) {
        AddField("uniqueId", json::Value(facts.uniqueId));
    }
    AddField("locale", json::Value(facts.localeLong));
    AddField("type", json::Value(facts.platform));
    AddField("version", json::Value(facts.version));
    // "store" carries the device's Locale(), while "locale" above carries LocaleLong(); the two
    // are not interchangeable.
    AddField("store", json::Value(facts.language));
    AddField("bundleId", json::Value(facts.bundleId));
    // No id and an empty id are treated alike: the key is left out.
    if (dizovUniqueId && !dizovUniqueId->empty()) {
        AddField("dizovUniqueId", json::Value(*dizovUniqueId));
    }
}

std::shared_ptr<InitResponse> InitRequest::FinalizeResponse(std::shared_ptr<InitResponse> response,
                                                            const json::Value&,
                                                            const std::string&) {
    // An empty "cdn" is refused too, since the address built from it would be a bare scheme. The
    // checksum is not checked and may reach its target empty.
    if (!response->Cv || !response->Config || response->Cv->Cdn.empty()) {
        foundation::Log::Error("The init answer lacks its content or settings block",
                               foundation::LogChannel::Mapi);
        return nullptr;
    }
    return response;
}

void InitRequest::HandleResponse(InitResponse& response) {
    // The scheme is put in front here, so the answer's "cdn" must come without one.
    const std::string cdnUrl = "https://" + response.Cv->Cdn;
    // Each target is optional, and one that is not set is skipped without affecting the others.
    if (_targets.setCdnUrl) {
        _targets.setCdnUrl(cdnUrl);
    }
    if (_targets.setRemoteConfig) {
        _targets.setRemoteConfig(response.Config->Revision, response.Config->RemoteSettings);
    }
    if (_targets.setServerTimeDifference) {
        // A given now() replaces the device's clock; it must return Unix seconds, as the fallback
        // does.
        const std::int64_t now = _targets.now ? _targets.now()
                                              : std::chrono::duration_cast<std::chrono::seconds>(
                                                    foundation::UnixTime::Now().time_since_epoch())
                                                    .count();
        // Device time minus server time: 1700000010 on the device against 1700000000 in the answer
        // gives 10. A positive value means the device is ahead, so server time is device time less
        // this difference.
        _targets.setServerTimeDifference(static_cast<std::int32_t>(now) - response.Time);
    }
    if (_targets.setDeviceId) {
        _targets.setDeviceId(response.DeviceId);
    }
    if (_targets.setContentVersionChecksum) {
        _targets.setContentVersionChecksum(response.Cv->Checksum);
    }
    if (_targets.setContentPackBaseUrl) {
        // Gets the same address as setCdnUrl, and is called last, after the checksum has been
        // handed over.
        _targets.setContentPackBaseUrl(cdnUrl);
    }
}

}  // namespace core::network::Init

namespace core::network::Init {

void InitResponse::RemoteConfigResponseData::Map(
    foundation::json::Mapper<RemoteConfigResponseData>& m) {
    m.Field("Revision", &RemoteConfigResponseData::Revision);
    // The key differs from the member's name, so it must be given; "revision" beside it is found
    // by name.
    m.Field("RemoteSettings", &RemoteConfigResponseData::RemoteSettings).Key("unityRemoteSettings");
}

void InitResponse::CvConfig::Map(foundation::json::Mapper<CvConfig>& m) {
    m.Field("Cdn", &CvConfig::Cdn);
    m.Field("Checksum", &CvConfig::Checksum);
}

void InitResponse::Map(foundation::json::Mapper<InitResponse>& m) {
    m.Field("CountryCode", &InitResponse::CountryCode);
    m.Field("DeviceId", &InitResponse::DeviceId);
    // Config and Cv can be absent after the read, which is what FinalizeResponse tests before
    // anything uses them.
    m.Field("Config", &InitResponse::Config);
    m.Field("Cv", &InitResponse::Cv);
    m.Field("Time", &InitResponse::Time);
}

}  // namespace core::network::Init
