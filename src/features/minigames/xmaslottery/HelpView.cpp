/*
 * Builds the address of the terms page for the running server and opens it on tap. TermsAddress is
 * a pure function of its arguments; OnTapConditions feeds it the configured server and the build's
 * two sites.
 */
#include "features/minigames/xmaslottery/HelpView.h"

#include "core/config/BuildSettings.h"
#include "core/config/Config.h"
#include "platform/device/links/UrlOpener.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace features::minigames::XmasLottery {

namespace {

constexpr std::string_view kNumber = "{number}";

}  // namespace

std::string HelpView::TermsAddress(core::Configuration::ApiServiceConfig::Server server,
                                   const std::string& liveSite, const std::string& stagingSite) {
    std::string site = liveSite;
    if (server != core::Configuration::ApiServiceConfig::Server::LIVE) {
        site = stagingSite;
        // Only the first placeholder is replaced, by the server's enum value: "web{number}" with
        // value 3 becomes "web3". A staging site without the placeholder is used as it stands.
        if (const auto at = site.find(kNumber); at != std::string::npos) {
            site.replace(at, kNumber.size(), std::to_string(static_cast<int>(server)));
        }
    }
    // An unset site gives an empty string, not a bare "/" and path, so the caller can tell that
    // there is no page to open.
    return site.empty() ? std::string() : site + "/" + std::string(ConditionEndPoint);
}

void HelpView::OnTapConditions() {
    const auto* config = core::Configuration::Config::Running();
    if (!config) {
        return;
    }
    const auto settings = services::frameworks::RuntimeFrameworkSettings::FromBuildSettings(
        core::Configuration::BuildSettings::Current());
    const std::string address =
        TermsAddress(config->ApiServer(), settings.websiteUrl, settings.stagingWebsiteUrl);
    if (!address.empty()) {
        platform::device::UrlOpener::Open(address);
    }
}

}  // namespace features::minigames::XmasLottery
