/*
 * Writes one winner's data into whichever of the row's widgets are set, and completes avatar paths
 * that are relative to the web content host. The host's base URL is looked up at each use, so a
 * hook installed later affects the next SetScore but not rows already filled.
 */
#include "features/lobby/rudevavinfo/WinnerRowComponent.h"

#include <utility>

#include "core/config/Config.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/games/RudevavScoreRequest.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/Avatar.h"

namespace features::lobby::RudevavInfo {

namespace {

std::function<std::string()>& WebCdnHook() {
    static std::function<std::string()> hook;
    return hook;
}

std::string WebCdn() {
    // An installed hook wins even when it returns an empty string; Config is asked only without
    // one.
    if (const auto& hook = WebCdnHook()) {
        return hook();
    }
    const auto* config = core::Configuration::Config::Running();
    return config ? config->WebCdn() : std::string();
}

}  // namespace

void WinnerRowComponent::SetWebCdn(std::function<std::string()> webCdn) {
    WebCdnHook() = std::move(webCdn);
}

// The parts are joined without a separator: base "cdn" and "/dist/a.png" give "cdn/dist/a.png".
// With an empty base the path stays unchanged.
std::string WinnerRowComponent::AvatarUrl(const std::string& url) {
    return url.starts_with(WebContentPrefix) ? WebCdn() + url : url;
}

// A null winner deactivates the object, but a later score does not reactivate it; the caller must.
void WinnerRowComponent::SetScore(const core::network::RudevavWinnerScore* winner) {
    if (!winner) {
        GetObject().SetActive(false);
        return;
    }
    using core::l10n::CoreExtensionMethods;
    if (avatar) {
        avatar->SetAvatarImage(AvatarUrl(winner->AvatarUrl));
    }
    if (userName) {
        userName->SetText(winner->UserName);
    }
    if (winAmount) {
        winAmount->SetText(CoreExtensionMethods::ToChipString(winner->WinAmount));
    }
    if (winDate) {
        const auto date = winner->WinDate();
        winDate->SetText(date ? CoreExtensionMethods::DateFormatted(*date) : std::string());
    }
}

}  // namespace features::lobby::RudevavInfo
