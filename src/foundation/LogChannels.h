#pragma once
// The channels of the client's log lines (namespace foundation::LogChannel). Every line is
// written on one of these, shown as "[channel] message" when the build's log settings show that
// channel; the client's --log-channels takes these names.
//
//   Log::Print("Loading Config", LogChannel::Startup);
//
// A channel of the core layers is added here and to All; a feature's channel is a constant of
// the feature, registered by its registration. A channel is never spelled out at the call.

#include <array>
#include <string_view>
#include <vector>

namespace foundation::LogChannel {

inline constexpr std::string_view Startup = "startup";
inline constexpr std::string_view Session = "session";
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view Sso = "sso";
inline constexpr std::string_view Mapi = "mapi";
inline constexpr std::string_view MainSocket = "mainsocket";
inline constexpr std::string_view Overlay = "overlay";
inline constexpr std::string_view Config = "config";
inline constexpr std::string_view L10n = "l10n";
inline constexpr std::string_view Offer = "offer";
inline constexpr std::string_view Kpi = "kpi";
inline constexpr std::string_view Rewards = "rewards";
inline constexpr std::string_view Payment = "payment";
inline constexpr std::string_view Inventory = "inventory";
inline constexpr std::string_view Lobby = "lobby";
inline constexpr std::string_view TeaserSystem = "teasersystem";
inline constexpr std::string_view AssetManager = "asset-manager";
inline constexpr std::string_view DlcManager = "dlc-manager";
inline constexpr std::string_view RemoteAsset = "remoteAsset";
inline constexpr std::string_view Skinables = "skinables";
inline constexpr std::string_view EventSystem = "eventsystem";
inline constexpr std::string_view AdUnit = "adunit";
inline constexpr std::string_view Consent = "telmoraads";
inline constexpr std::string_view Render = "render";
inline constexpr std::string_view Subviews = "subviews";
inline constexpr std::string_view WebView = "webview";

inline constexpr std::array All = {
    Startup, Session,      Login,        Sso,        Mapi,        MainSocket, Overlay,
    Config,  L10n,         Offer,        Kpi,        Rewards,     Payment,    Inventory,
    Lobby,   TeaserSystem, AssetManager, DlcManager, RemoteAsset, Skinables,  EventSystem,
    AdUnit,  Consent,      Render,       Subviews,   WebView};

// All, then every channel a feature registered (in the order registered).
std::vector<std::string_view> Known();
// A feature's own channel; registering one twice keeps one.
void Register(std::string_view channel);

}  // namespace foundation::LogChannel
