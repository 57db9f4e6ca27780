/*
 * Keeps one table of hooks for the whole program: Set replaces it whole, so a member left out of
 * the new value becomes empty, and a reference from Get sees later changes.
 */
#include "ui/ButtonServices.h"

#include <utility>

#include "platform/engine/UnsetHooks.h"

namespace ui {

namespace {

ButtonServices& ButtonServicesInstalled() {
    static ButtonServices services;
    return services;
}

}  // namespace

std::vector<std::string> ButtonServices::Unset() const {
    // Each name is written out by hand, so a new member needs its own Check to be reported.
    return platform::engine::UnsetHooks("ButtonServices")
        .Check("showSupportChat", showSupportChat)
        .Check("videoAdsAllowedOnPlatform", videoAdsAllowedOnPlatform)
        .Check("startRewardedVideo", startRewardedVideo)
        .Check("unreadSupportMessages", unreadSupportMessages)
        .Names();
}

void ButtonServices::Set(ButtonServices services) {
    ButtonServicesInstalled() = std::move(services);
}

const ButtonServices& ButtonServices::Get() {
    return ButtonServicesInstalled();
}

}  // namespace ui
