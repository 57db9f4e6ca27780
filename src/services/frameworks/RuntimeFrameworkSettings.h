#pragma once
// RuntimeFrameworkSettings: the per-build record of the outside services' ids and keys, ad
// units and deep-link schemes; CrashReporterSettings: the crash reporter's own configuration.
// Both are set when the build is made and never written by the client.
//
// They come from the "services" section of the build settings file
// (content/build/settings.json, read by core::Configuration::BuildSettings):
//
//   "services": {
//     "framework": { "applicationIdentifierNumeric": "...", "appsFlyerAppDevKey": "...",
//                    "buildNumber": "...", "videoAdAppId": "...", "rewardedVideoAdUnit": "...",
//                    "interstitialAdUnit": "...", "isVideoDebugModeEnabled": false,
//                    "iosDeeplinkScheme": "...", "androidDeeplinkScheme": "...",
//                    "googleSignInWebClientId": "...", "websiteUrl": "...",
//                    "stagingWebsiteUrl": "https://staging{number}...",
//                    "clubInviteUrl": "...", "kalvoClientId": "...", "kalvoEndpoint": "...",
//                    "kalvoRedirectUrl": "...", "freshchatAppId": "...", "freshchatAppKey": "...",
//                    "freshchatDomain": "..." },
//     "crashReporter": { "apiKey": "...", "releaseStage": "...", "maxBreadcrumbs": 100 }
//   }
//
//   auto settings = RuntimeFrameworkSettings::FromBuildSettings(BuildSettings::Current());
//   if (!settings.googleSignInWebClientId.empty()) ...
//
// Validation. Nothing throws. A missing "services" section or sub-section gives one error
// line on the channel "config" and empty values; an absent field is empty (or false, or the
// default breadcrumb count); a field of the wrong type gives an error line naming it and the
// same fallback. Values are keys: they never appear in a log line.
//
// The group sign-on's provider. With the build's "environment" "local" (a backend on this
// machine) the provider is that backend's API host + "/kalvo", whatever "kalvoEndpoint" says.
//
// Rules: plain records; main thread only for the reads (they read the settings in force).

#include <string>

namespace core::Configuration {
class BuildSettings;
}

namespace services::frameworks {

struct RuntimeFrameworkSettings {
    std::string applicationIdentifierNumeric;
    std::string appsFlyerAppDevKey;
    std::string buildNumber;
    std::string videoAdAppId;
    std::string rewardedVideoAdUnit;
    std::string interstitialAdUnit;
    bool isVideoDebugModeEnabled = false;
    std::string iosDeeplinkScheme;
    std::string androidDeeplinkScheme;
    std::string googleSignInWebClientId;
    std::string websiteUrl;
    // The web site of a staging environment; "{number}" stands for the environment's number.
    std::string stagingWebsiteUrl;
    // Scheme and host of the club invite links, without a trailing slash.
    std::string clubInviteUrl;
    // The group sign-on: the app's client id at the identity provider, the provider's base
    // address and the group website address it redirects to.
    std::string kalvoClientId;
    std::string kalvoEndpoint;
    std::string kalvoRedirectUrl;
    // The support chat's app id and key (UUID texts) and its regional domain.
    std::string freshchatAppId;
    std::string freshchatAppKey;
    std::string freshchatDomain;

    static RuntimeFrameworkSettings FromBuildSettings(
        const core::Configuration::BuildSettings& settings);
};

struct CrashReporterSettings {
    static constexpr int kDefaultMaxBreadcrumbs = 100;

    std::string apiKey;
    std::string releaseStage;
    int maxBreadcrumbs = kDefaultMaxBreadcrumbs;

    static CrashReporterSettings FromBuildSettings(
        const core::Configuration::BuildSettings& settings);
};

}  // namespace services::frameworks
