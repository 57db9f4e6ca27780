#pragma once
// SideMenu: the slide-in panel at the side of the first-version lobby (namespace
// features::lobby). A login tab (ways to secure a guest account) and a settings tab (language,
// sound, tracking consent, newsletter, switch user, club settings, support, daily-login
// subscriptions, legal links, the version row), and the entry to the game search.
//
//   SideMenu& menu = BuildSideMenu(lobbyRoot);    // the scene's rows and buttons bound
//   menu.DisplayCollapsed(false);                 // the lobby's activation: closed, animated
//   menu.DisplayHidden();                         // while a game's transition shows
//   menu.OnClickSettings();                       // open on the settings tab, or close it
//
// When it wakes it shows the rows that apply to the player (see the operations below): the
// login tab goes for a player with a real e-mail address or a single-sign-on user, the
// Facebook row for a player connected with Facebook; sound ("sound" in the settings store,
// default 1; without a settings store sound is on and a change is not kept) mutes the audio
// exactly when 0; tracking and newsletter rows follow their sources. While enabled the
// language icon follows the player data and the tracking row the consent.
//
// Newsletter (OnToggleNewsletter): in the Kalvo edition the choice is sent at once; a
// pending e-mail address opens the pending screen, no real address the registration, and the
// row goes off; a status other than Active sends nothing. "user/setNewsletter" that fails, or
// a choice not sent, puts the row back to its state before the tap without raising onToggle.
//
// Legal links open the remote link + "/?locale=" + the long locale in the system browser; an
// empty remote value opens nothing and logs a warning on "lobby".
//
// Rules: main thread only; it sits on the panel's object, whose horizontal anchored position
// is what DisplayExpanded (0), DisplayCollapsed (380) and DisplayHidden (420) move.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/SceneParameter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"

namespace platform::device {
class CultureInfo;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class DefaultButton;
class Setting;
class SwitchViewManager;
}  // namespace ui

namespace features::lobby {

// What the menu opens. Empty members: the running scene manager's.
struct SideMenuServices {
    // ScenesManager::ShowOverlayScene with history kept.
    std::function<void(const std::string& address,
                       std::optional<foundation::SceneParameter> parameter)>
        showOverlayScene;
    // ScenesManager::ShowPopupScene (at once).
    std::function<void(const std::string& address,
                       std::optional<foundation::SceneParameter> parameter)>
        showPopupScene;
};

class SideMenu : public platform::engine::Component {
public:
    enum class Tabs { Login = 0, Settings = 1, Game = 2 };

    static constexpr std::string_view EmailRegistrationPendingAddress =
        "emailregistration/scenes/EmailRegistrationPending";
    static constexpr std::string_view EmailRegistrationAddress =
        "emailregistration/scenes/EmailRegistration";
    static constexpr std::string_view LanguageSelectionAddress =
        "languageselection/scenes/LanguageSelection";
    static constexpr std::string_view ClubSettingsAddress = "clubs/scenes/ClubSettings";
    static constexpr std::string_view LobbySearchAddress = "lobbygamesearch/LobbyGameSearch";
    static constexpr std::string_view LoginAddress = "login/loginscene";
    static constexpr std::string_view SupportAddress = "support/scenes/Support";
    static constexpr std::string_view SubscriptionAddress =
        "shop/scenes/subscription/subscription scene";
    static constexpr std::string_view LanguageIconPrefix = "sidemenu/languages/";
    static constexpr std::string_view VantaroUsLogo = "sidemenu/login_vantaro_us";
    static constexpr std::string_view VantaroPlLogo = "sidemenu/login_vantaro_pl";
    static constexpr std::string_view SoundKey = "sound";

    static constexpr double ExpandedX = 0;
    static constexpr double ExpandSeconds = 0.5;
    static constexpr double CollapsedX = 380;
    static constexpr double CollapseSeconds = 0.3;
    static constexpr double HiddenX = 420;
    static constexpr double HideSeconds = 0.2;

    // The language popup's "callback": changes the language to the chosen culture.
    using LanguageCallback = std::function<void(const platform::device::CultureInfo& culture)>;

    // --- Set in the scene
    platform::engine::Object* loginRegisterTab = nullptr;
    foundation::SkinableImage* logo = nullptr;
    ui::SwitchViewManager* viewManager = nullptr;
    ui::Setting* languageSetting = nullptr;
    ui::Setting* soundSetting = nullptr;
    ui::Setting* newsLetterSetting = nullptr;
    ui::Setting* switchUserSetting = nullptr;
    ui::Setting* appTracking = nullptr;
    ui::Setting* facebookConnectSetting = nullptr;
    ui::Setting* version = nullptr;
    ui::Setting* dailyChipsSetting = nullptr;
    ui::Setting* dailyJokersSetting = nullptr;
    ui::DefaultButton* emailBtn = nullptr;
    ui::DefaultButton* googleSSOBtn = nullptr;
    ui::DefaultButton* kalvoSSOBtn = nullptr;
    ui::DefaultButton* switchUserBtn = nullptr;

    SideMenu();
    ~SideMenu() override;

    // --- Bound to the scene's buttons and rows
    void OnClickLogin();
    void OnClickSettings();
    void OnClickSearch();
    void OnTapConnectWithEmail();
    void OnTapConnectWithFacebook();
    void OnTapChipsDailyLoginSubscription();
    void OnTapJokersDailyLoginSubscription();
    void OpenLanguageSelection();
    void ToggleSound(bool on);
    void ToggleAppTracking(bool on);
    void OnToggleNewsletter(bool on);
    void OpenSwitchUser();
    void OpenClubsSettings();
    void OpenSupport();
    void OpenTOC();
    void OpenSecurity();
    void OpenImprint();
    void ToggleVersionBuildNumber();

    // --- Panel movement (the lobby calls these too)
    void DisplayExpanded();
    void DisplayCollapsed(bool instant);
    void DisplayHidden();
    bool IsOpen() const { return _isOpen; }
    Tabs OpenTab() const { return _openTab; }
    void SetOpenTab(Tabs tab);
    // The version row's text: "3.2.1", or "3.2.1 Staging1" off the live servers.
    static std::string VersionText();

    static void SetServices(SideMenuServices services);
    static const SideMenuServices& Services();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowVersion();
    void UpdateLanguageIcon();
    void UpdateSubscriptionRows();
    void ApplyEdition();
    void OpenLegalLink(std::string_view key, const std::string& link);
    void SendNewsletter(bool on, bool before);
    void MoveTo(double x, double seconds, bool open);
    platform::ui::RectTransform& Panel();

    bool _isOpen = false;
    bool _showBuildNumber = false;
    Tabs _openTab = Tabs::Settings;
    platform::engine::Subscription _userUpdated;
    platform::engine::Subscription _trackingChanged;
    platform::engine::Subscription _subscriptionsUpdated;
    platform::engine::WeakFactory<SideMenu> _weak{this};
};

}  // namespace features::lobby
