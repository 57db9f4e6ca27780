#include "services/frameworks/RuntimeFrameworkSettings.h"

#include <limits>
#include <optional>
#include <string_view>

#include "core/config/BuildSettings.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/json/JsonValue.h"

namespace services::frameworks {

namespace {

using foundation::Log;
namespace json = foundation::json;

std::optional<json::Value> Section(const core::Configuration::BuildSettings& settings,
                                   std::string_view name) {
    const json::Value& document = settings.Document();
    const auto services = document.Find("services");
    if (!services || !services->IsObject()) {
        Log::Error(
            "Build settings have no \"services\" section; the outside services get no "
            "keys",
            foundation::LogChannel::Config);
        return std::nullopt;
    }
    const auto section = services->Find(name);
    if (!section || !section->IsObject()) {
        Log::Error("Build settings have no \"services\"/\"" + std::string(name) +
                       "\" section; its values are empty",
                   foundation::LogChannel::Config);
        return std::nullopt;
    }
    return section;
}

std::string FieldName(std::string_view section, std::string_view field) {
    return "services/" + std::string(section) + "/" + std::string(field);
}

void ReadText(const json::Value& section, std::string_view sectionName, std::string_view field,
              std::string& target) {
    const auto value = section.Find(field);
    if (!value || value->IsNull()) {
        return;
    }
    if (!value->IsString()) {
        Log::Error("Build setting " + FieldName(sectionName, field) + " is not a text; left empty",
                   foundation::LogChannel::Config);
        return;
    }
    target = value->AsString();
}

void ReadBool(const json::Value& section, std::string_view sectionName, std::string_view field,
              bool& target) {
    const auto value = section.Find(field);
    if (!value || value->IsNull()) {
        return;
    }
    if (!value->IsBool()) {
        Log::Error(
            "Build setting " + FieldName(sectionName, field) + " is not a boolean; false is used",
            foundation::LogChannel::Config);
        return;
    }
    target = value->AsBool();
}

// A backend on this machine: the "local" row with its host in force.
bool IsLocal(const core::Configuration::BuildSettings& settings) {
    using core::Configuration::BuildSettings;
    const auto environment = settings.Document().Find("environment");
    return environment && environment->IsString() &&
           environment->AsString() == BuildSettings::kLocalRow && !settings.Hosts().primary.empty();
}

}  // namespace

RuntimeFrameworkSettings RuntimeFrameworkSettings::FromBuildSettings(
    const core::Configuration::BuildSettings& settings) {
    RuntimeFrameworkSettings result;
    constexpr std::string_view name = "framework";
    const auto section = Section(settings, name);
    if (!section) {
        return result;
    }
    ReadText(*section, name, "applicationIdentifierNumeric", result.applicationIdentifierNumeric);
    ReadText(*section, name, "appsFlyerAppDevKey", result.appsFlyerAppDevKey);
    ReadText(*section, name, "buildNumber", result.buildNumber);
    ReadText(*section, name, "videoAdAppId", result.videoAdAppId);
    ReadText(*section, name, "rewardedVideoAdUnit", result.rewardedVideoAdUnit);
    ReadText(*section, name, "interstitialAdUnit", result.interstitialAdUnit);
    ReadBool(*section, name, "isVideoDebugModeEnabled", result.isVideoDebugModeEnabled);
    ReadText(*section, name, "iosDeeplinkScheme", result.iosDeeplinkScheme);
    ReadText(*section, name, "androidDeeplinkScheme", result.androidDeeplinkScheme);
    ReadText(*section, name, "googleSignInWebClientId", result.googleSignInWebClientId);
    ReadText(*section, name, "websiteUrl", result.websiteUrl);
    ReadText(*section, name, "stagingWebsiteUrl", result.stagingWebsiteUrl);
    ReadText(*section, name, "clubInviteUrl", result.clubInviteUrl);
    ReadText(*section, name, "kalvoClientId", result.kalvoClientId);
    ReadText(*section, name, "kalvoEndpoint", result.kalvoEndpoint);
    ReadText(*section, name, "kalvoRedirectUrl", result.kalvoRedirectUrl);
    if (IsLocal(settings)) {
        result.kalvoEndpoint = settings.Hosts().primary + "/kalvo";
    }
    ReadText(*section, name, "freshchatAppId", result.freshchatAppId);
    ReadText(*section, name, "freshchatAppKey", result.freshchatAppKey);
    ReadText(*section, name, "freshchatDomain", result.freshchatDomain);
    return result;
}

CrashReporterSettings CrashReporterSettings::FromBuildSettings(
    const core::Configuration::BuildSettings& settings) {
    CrashReporterSettings result;
    constexpr std::string_view name = "crashReporter";
    const auto section = Section(settings, name);
    if (!section) {
        return result;
    }
    ReadText(*section, name, "apiKey", result.apiKey);
    ReadText(*section, name, "releaseStage", result.releaseStage);
    if (const auto count = section->Find("maxBreadcrumbs"); count && !count->IsNull()) {
        const bool valid = count->GetType() == json::Value::Type::Integer &&
                           count->AsInt64() >= 0 &&
                           count->AsInt64() <= std::numeric_limits<int>::max();
        if (valid) {
            result.maxBreadcrumbs = static_cast<int>(count->AsInt64());
        } else {
            Log::Error("Build setting " + FieldName(name, "maxBreadcrumbs") + " is not a count; " +
                           std::to_string(kDefaultMaxBreadcrumbs) + " is used",
                       foundation::LogChannel::Config);
        }
    }
    return result;
}

}  // namespace services::frameworks
