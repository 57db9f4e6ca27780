/*
 * Drives the lobby's side panel: it slides between expanded, collapsed and hidden positions,
 * switches tabs, and turns taps on rows into scenes, stored settings, requests or opened links.
 * Awake fills the rows from the edition, the stored settings and the player's data; user and
 * tracking events update them afterwards. Scenes open through a process-wide set of services that
 * can be replaced. Panel movement ends in MoveTo, which also sets the open flag that the tab
 * buttons read.
 */
#include "features/lobby/sidemenu/SideMenu.h"

#include <memory>
#include <utility>

#include "core/app/Session.h"
#include "core/config/ApiServiceConfig.h"
#include "core/config/AudioManager.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/data/UserData.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/user/UserRequests.h"
#include "core/network/transport/ApiManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/links/UrlOpener.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AppTracking.h"
#include "ui/DefaultButton.h"
#include "ui/Setting.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::lobby {

namespace {

using core::data::UserStatus;
using foundation::Log;
using services::ads::AppTracking;

SideMenuServices& InstalledServices() {
    static SideMenuServices services;
    return services;
}

core::data::Data::UserData* User() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

// The device's locale until the localisation runs.
std::string LocaleLong() {
    auto* localization = core::l10n::LocalizationManager::Running();
    return localization ? localization->LocaleLong() : core::app::Device::LocaleLong();
}

bool IsKalvoEdition() {
    const auto* config = core::Configuration::Config::Running();
    return config && config->AppBundle() == core::Configuration::BundleName::Kalvo;
}

void ShowOverlay(std::string_view address,
                 std::optional<foundation::SceneParameter> parameter = {}) {
    // An installed function takes precedence over the scenes manager; with neither, the request is
    // dropped silently.
    if (const auto& show = InstalledServices().showOverlayScene) {
        show(std::string(address), std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address), std::move(parameter));
    }
}

void ShowPopup(std::string_view address, std::optional<foundation::SceneParameter> parameter = {}) {
    if (const auto& show = InstalledServices().showPopupScene) {
        show(std::string(address), std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address), std::move(parameter));
    }
}

void SetShown(ui::Setting* row, bool shown) {
    if (row) {
        row->GetObject().SetActive(shown);
    }
}

void SetShown(ui::DefaultButton* button, bool shown) {
    if (button) {
        button->GetObject().SetActive(shown);
    }
}

// ActivateViewByName is given these names, so they must match the names of the views in
// viewManager.
const char* TabName(SideMenu::Tabs tab) {
    switch (tab) {
        case SideMenu::Tabs::Login:
            return "Login";
        case SideMenu::Tabs::Settings:
            return "Settings";
        case SideMenu::Tabs::Game:
            return "Game";
    }
    return "Settings";
}

}  // namespace

SideMenu::SideMenu() = default;
SideMenu::~SideMenu() = default;

void SideMenu::SetServices(SideMenuServices services) {
    InstalledServices() = std::move(services);
}

const SideMenuServices& SideMenu::Services() {
    return InstalledServices();
}

void SideMenu::Awake() {
    ShowVersion();
    UpdateLanguageIcon();
    ApplyEdition();
    if (logo) {
        if (core::app::Device::IsVantaroUs()) {
            logo->SetAddress(std::string(VantaroUsLogo));
        } else if (core::app::Device::IsVantaroPl()) {
            logo->SetAddress(std::string(VantaroPlLogo));
        }
    }

    // Sound counts as on when there is no store, and also when the store holds no choice yet,
    // because 1 is passed as the default.
    const bool soundOn = !foundation::LocalStorage::IsInitialized() ||
                         foundation::LocalStorage::GetPlayerPref(SoundKey, 1) != 0;
    if (soundSetting) {
        soundSetting->SetIsOn(soundOn);
    }
    // Applied even without a sound row, so the stored choice takes effect as soon as the menu
    // wakes.
    core::app::AudioManager::Instance().SetMuted(!soundOn);

    if (appTracking) {
        appTracking->SetIsOn(AppTracking::Status() == AppTracking::TrackingStatus::Authorized);
    }

    auto* user = User();
    if (user && newsLetterSetting) {
        // An opt-in is shown only for an active account with a real email; a pending account with
        // the opt-in set still shows off.
        newsLetterSetting->SetIsOn(user->HasRealEmail() && user->Status() == UserStatus::Active &&
                                   user->NewsletterOptIn());
    }
    if (user && loginRegisterTab && (user->HasRealEmail() || user->IsSsoUser())) {
        platform::engine::Object::Destroy(*loginRegisterTab);
        loginRegisterTab = nullptr;
    }
    if (user && user->IsFacebookConnected()) {
        SetShown(facebookConnectSetting, false);
    }
    // OnDisable does not drop this subscription, so these rows follow the player's data even while
    // the menu is disabled, unlike the language icon. The direct call at the end is needed because
    // the event reports only later updates.
    if (user) {
        const auto self = _weak.GetRef();
        _subscriptionsUpdated = user->Updated.SubscribeScoped([self](core::data::Data::UserData&) {
            if (auto* menu = self.Get()) {
                menu->UpdateSubscriptionRows();
            }
        });
        UpdateSubscriptionRows();
    }
}

void SideMenu::OnEnable() {
    const auto self = _weak.GetRef();
    if (auto* user = User()) {
        _userUpdated = user->Updated.SubscribeScoped([self](core::data::Data::UserData&) {
            if (auto* menu = self.Get()) {
                menu->UpdateLanguageIcon();
            }
        });
    }
    // The event is static and can outlive the menu, so the handler goes through the weak reference
    // and OnDisable drops the subscription.
    _trackingChanged =
        AppTracking::TrackingStatusChanged.SubscribeScoped([self](AppTracking::TrackingStatus s) {
            auto* menu = self.Get();
            if (menu && menu->appTracking) {
                menu->appTracking->SetIsOn(s == AppTracking::TrackingStatus::Authorized);
            }
        });
}

void SideMenu::OnDisable() {
    _userUpdated = {};
    _trackingChanged = {};
}

// --- Tabs and search

void SideMenu::OnClickLogin() {
    // A click on the tab that is already open closes the panel; a click on the other tab while
    // open switches the view and leaves the panel expanded.
    if (_isOpen && _openTab == Tabs::Login) {
        DisplayCollapsed(false);
        return;
    }
    SetOpenTab(Tabs::Login);
    DisplayExpanded();
}

void SideMenu::OnClickSettings() {
    if (_isOpen && _openTab == Tabs::Settings) {
        DisplayCollapsed(false);
        return;
    }
    SetOpenTab(Tabs::Settings);
    DisplayExpanded();
}

void SideMenu::OnClickSearch() {
    ShowOverlay(LobbySearchAddress);
    DisplayCollapsed(false);
}

void SideMenu::SetOpenTab(Tabs tab) {
    _openTab = tab;
    if (viewManager) {
        viewManager->ActivateViewByName(TabName(tab));
    }
}

// --- Login tab

void SideMenu::OnTapConnectWithEmail() {
    ShowOverlay(EmailRegistrationAddress);
}

void SideMenu::OnTapConnectWithFacebook() {
    Log::Print("clicked on connect with facebook", foundation::LogChannel::Sso);
    if (auto* session = core::app::Session::Current()) {
        session->ConnectWithFacebook();
    } else {
        Log::Warning("No session to connect with Facebook", foundation::LogChannel::Sso);
    }
}

// --- Settings tab

void SideMenu::OnTapChipsDailyLoginSubscription() {
    ShowPopup(SubscriptionAddress, foundation::SceneParameter("type", std::string("chips")));
}

void SideMenu::OnTapJokersDailyLoginSubscription() {
    ShowPopup(SubscriptionAddress, foundation::SceneParameter("type", std::string("jokers")));
}

void SideMenu::OpenLanguageSelection() {
    // The callback captures nothing, so it does not depend on this menu still existing when a
    // language is chosen. The selected language is null when no localisation runs, and the
    // receiver has to expect that.
    foundation::SceneParameter parameter;
    auto* localization = core::l10n::LocalizationManager::Running();
    parameter.Add("selectedLanguage", localization ? localization->CultureInfo() : nullptr);
    parameter.Add("callback", LanguageCallback([](const platform::device::CultureInfo& culture) {
                      core::l10n::LocalizationManager::ChangeLanguage(culture);
                  }));
    ShowPopup(LanguageSelectionAddress, std::move(parameter));
}

void SideMenu::ToggleSound(bool on) {
    // Without a store the choice holds only until something sets the mute again, as the next Awake
    // does.
    if (foundation::LocalStorage::IsInitialized()) {
        foundation::LocalStorage::SetPlayerPref(SoundKey, on ? 1 : 0);
    } else {
        Log::Warning("Sound choice not stored: no settings store", foundation::LogChannel::Lobby);
    }
    core::app::AudioManager::Instance().SetMuted(!on);
}

void SideMenu::ToggleAppTracking(bool on) {
    AppTracking::SetStatus(on ? AppTracking::TrackingStatus::Authorized
                              : AppTracking::TrackingStatus::Rejected);
}

void SideMenu::OnToggleNewsletter(bool on) {
    // The row has already flipped when this runs, so its earlier state is the opposite of `on`; a
    // refused or failed choice puts that back.
    const bool before = !on;
    if (IsKalvoEdition()) {
        SendNewsletter(on, before);
        return;
    }
    auto* user = User();
    if (!user) {
        Log::Warning("Newsletter choice without player data", foundation::LogChannel::Lobby);
        if (newsLetterSetting) {
            newsLetterSetting->SetIsOn(before);
        }
        return;
    }
    // The order of these checks picks the screen: a real email still pending opens the pending
    // screen, no real email opens registration whatever the status, and any other inactive status
    // opens nothing. The two screen cases set the row to off rather than to `before`.
    if (user->HasRealEmail() && user->Status() == UserStatus::Pending) {
        ShowOverlay(EmailRegistrationPendingAddress);
        if (newsLetterSetting) {
            newsLetterSetting->SetIsOn(false);
        }
        return;
    }
    if (!user->HasRealEmail()) {
        ShowOverlay(EmailRegistrationAddress);
        if (newsLetterSetting) {
            newsLetterSetting->SetIsOn(false);
        }
        return;
    }
    if (user->Status() != UserStatus::Active) {
        // Not sent, so the row must not show a choice the backend never took.
        if (newsLetterSetting) {
            newsLetterSetting->SetIsOn(before);
        }
        return;
    }
    SendNewsletter(on, before);
}

void SideMenu::SendNewsletter(bool on, bool before) {
    const auto self = _weak.GetRef();
    // Used at once when there is no connection and later when the request fails, by which time the
    // menu may be gone; hence the copied value and the weak reference. Success leaves the row as
    // the player set it.
    const auto revert = [self, before] {
        auto* menu = self.Get();
        if (menu && menu->newsLetterSetting) {
            menu->newsLetterSetting->SetIsOn(before);
        }
    };
    if (!core::network::ApiManager::Instance()) {
        Log::Warning("Newsletter choice not sent: no backend connection",
                     foundation::LogChannel::Lobby);
        revert();
        return;
    }
    auto request = std::make_shared<core::network::UserSetNewsLetterRequest>(on);
    request->Request({}, [revert](const core::network::RequestError&) { revert(); });
}

void SideMenu::OpenSwitchUser() {
    ShowPopup(LoginAddress);
}

void SideMenu::OpenClubsSettings() {
    ShowPopup(ClubSettingsAddress);
}

void SideMenu::OpenSupport() {
    ShowOverlay(SupportAddress);
}

void SideMenu::OpenTOC() {
    const auto* data = core::data::DataManager::Running();
    OpenLegalLink("tos", data ? data->RemoteConfig().TocLink() : std::string());
}

void SideMenu::OpenSecurity() {
    const auto* data = core::data::DataManager::Running();
    OpenLegalLink("security", data ? data->RemoteConfig().SecurityLink() : std::string());
}

void SideMenu::OpenImprint() {
    const auto* data = core::data::DataManager::Running();
    OpenLegalLink("imprint", data ? data->RemoteConfig().ImprintLink() : std::string());
}

void SideMenu::OpenLegalLink(std::string_view key, const std::string& link) {
    // The link is the website URL and "/" before the remote value; only the value can be
    // missing.
    const auto* data = core::data::DataManager::Running();
    // Read only to decide whether to open; the text opened is built from `link`. Without a data
    // manager the value is empty too, so nothing opens.
    const std::string value = data ? data->RemoteConfig().GetRemoteSetting<std::string>(
                                         std::string(), "external-sidebar-links", key)
                                   : std::string();
    if (value.empty()) {
        Log::Warning("No remote link external-sidebar-links/" + std::string(key) + " to open",
                     foundation::LogChannel::Lobby);
        return;
    }
    platform::device::UrlOpener::Open(link + "/?locale=" + LocaleLong());
}

void SideMenu::ToggleVersionBuildNumber() {
    _showBuildNumber = !_showBuildNumber;
    if (!version || !version->text) {
        return;
    }
    version->text->SetText(_showBuildNumber ? core::Configuration::Config::BuildNumber()
                                            : VersionText());
}

std::string SideMenu::VersionText() {
    const auto* config = core::Configuration::Config::Running();
    if (!config) {
        return std::string();
    }
    std::string text = config->AppVersion().ToString();
    // Only servers other than LIVE are named: version 1.4.0 shows as 1.4.0 on LIVE, and with a
    // space and the server's name on another.
    const auto server = config->ApiServer();
    if (server != core::Configuration::ApiServiceConfig::Server::LIVE) {
        text += " " + std::string(core::Configuration::ApiServiceConfig::ServerName(server));
    }
    return text;
}

void SideMenu::ShowVersion() {
    if (version && version->text) {
        version->text->SetText(VersionText());
    }
}

// Runs in Awake and on user updates while enabled. The address is the prefix joined directly to
// the long locale, so icons have to be named by that locale.
void SideMenu::UpdateLanguageIcon() {
    if (languageSetting && languageSetting->icon) {
        languageSetting->icon->SetAddress(std::string(LanguageIconPrefix) + LocaleLong());
    }
}

void SideMenu::UpdateSubscriptionRows() {
    const auto* user = User();
    if (!user) {
        return;
    }
    // Each row is shown exactly while its subscription is present, so an update that removes one
    // hides its row again; without player data both rows keep the state they have.
    const auto& subscriptions = user->Subscriptions();
    SetShown(dailyChipsSetting, subscriptions.ChipsSubscription().has_value());
    SetShown(dailyJokersSetting, subscriptions.JokersSubscription().has_value());
}

void SideMenu::ApplyEdition() {
    if (!IsKalvoEdition()) {
        SetShown(kalvoSSOBtn, false);
        return;
    }
    SetShown(facebookConnectSetting, false);
    SetShown(emailBtn, false);
    SetShown(googleSSOBtn, false);
    SetShown(switchUserBtn, false);
    SetShown(kalvoSSOBtn, true);
    const auto* user = User();
    // The switch-user row stays for a player with neither a real email nor single sign-on, and
    // also when no player data is available.
    if (user && (user->HasRealEmail() || user->IsSsoUser())) {
        SetShown(switchUserSetting, false);
    }
}

// --- Panel movement

void SideMenu::DisplayExpanded() {
    MoveTo(ExpandedX, ExpandSeconds, true);
}

void SideMenu::DisplayCollapsed(bool instant) {
    MoveTo(CollapsedX, instant ? 0 : CollapseSeconds, false);
}

void SideMenu::DisplayHidden() {
    // Hidden counts as closed, so the next tab click expands the panel even for the tab that was
    // open.
    MoveTo(HiddenX, HideSeconds, false);
}

platform::ui::RectTransform& SideMenu::Panel() {
    return platform::ui::EnsureRect(GetObject());
}

void SideMenu::MoveTo(double x, double seconds, bool open) {
    auto& panel = Panel();
    // A slide still running would go on writing x against the new move, so it is ended first.
    platform::tween::Tweens::Kill(panel);
    // Set at the start of the slide, so a second click halfway reverses the panel without waiting
    // for the end.
    _isOpen = open;
    if (seconds <= 0) {
        panel.SetAnchoredPosition({x, panel.AnchoredPosition().y});
        return;
    }
    auto* rect = &panel;
    // Reading the current x lets the tween continue from wherever a killed slide stopped; y is
    // read at each step, so a vertical change made meanwhile is kept.
    auto tween = platform::tween::Tweens::To<double>(
        [rect] { return rect->AnchoredPosition().x; },
        [rect](double value) {
            rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
        },
        x, seconds);
    // The target links the tween to the panel; without it the Kill above would not find this slide
    // on the next move.
    tween.SetTarget(panel);
    // Only the opening slide sets an ease; closing and hiding keep the library's default.
    if (open) {
        tween.SetEase(platform::tween::Ease::OutExpo);
    }
}

}  // namespace features::lobby
