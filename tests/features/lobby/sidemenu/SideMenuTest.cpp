// The lobby's side menu as its builder makes it: the tab rules and the panel's positions, the
// rows a player sees by account, sound stored and muted, the newsletter choice sent and put
// back when it is not taken, the legal links and the version row.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/AudioManager.h"
#include "core/config/Config.h"
#include "core/data/DataFixture.h"
#include "core/data/RemoteConfig.h"
#include "core/network/ApiFixture.h"
#include "features/lobby/sidemenu/SideMenu.h"
#include "features/lobby/sidemenu/SideMenuContent.h"
#include "foundation/LocalStorage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/links/UrlOpener.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "support/CasePrinter.h"
#include "support/TempDir.h"
#include "ui/DefaultButton.h"
#include "ui/Setting.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace apitest {
namespace {

using features::lobby::SideMenu;
using Tabs = SideMenu::Tabs;
using testsupport::PrintTo;

// Builds the side menu for a chosen player, taps its buttons by object name and reads back what
// the taps caused. The fixture puts recording hooks behind the menu's services and the link
// opener, so scenes and links end up in lists and not on a screen. A test first calls Build, which
// sets the player before the menu is made; Tap then clicks and lets the loop run, and the panel
// position, the rows, the stored settings and the sent requests are compared. The tab rules and
// the newsletter choice run as tables of cases, the rest as single tests.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

// Keeps the links in the order they were opened; a link that must not open shows up as an extra
// entry when the whole list is compared.
class RecordingOpener : public platform::device::IUrlOpener {
public:
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

// Id, name and status are the same as in kRegistered. Only the address differs, so whatever
// changes between the two players comes from the address alone.
constexpr const char* kGuest =
    R"({"id":"u-1","name":"Ada","email":"u-1@players.example.invalid","status":"active"})";
constexpr const char* kRegistered =
    R"({"id":"u-1","name":"Ada","email":"ada@example.invalid","status":"active"})";

// The hooks this fixture installs are static and hold pointers into it, so the constructor and
// destructor must stay in step: what one installs the other has to take away. Find, Row, Tap and
// PanelX read the menu pointer unchecked and may be called only after Build.
class SideMenuTest : public ApiTest {
protected:
    SideMenuTest() {
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "lobby", "sso"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"lobby"}, foundation::LogTag{"sso"}});
        // The settings and files live in this fixture's own temporary directory, so a sound choice
        // stored by one test is not read by the next. Both are members and exist by the time this
        // body runs.
        foundation::LocalStorage::Initialize(settings, files.Data());
        manager = &app.Load();
        platform::device::UrlOpener::Install(&opener);
        // The legal links are built on this address: the configured path follows it, then the
        // locale as a query.
        core::data::RemoteConfig::SetWebsiteUrlSource(
            [] { return std::string("https://www.vantaro.invalid"); });
        features::lobby::SideMenuServices services;
        // The parameter is dropped here, so an overlay is recorded by its address alone.
        services.showOverlayScene = [this](const std::string& address,
                                           std::optional<foundation::SceneParameter>) {
            opened.push_back("overlay " + address);
        };
        services.showPopupScene = [this](const std::string& address,
                                         std::optional<foundation::SceneParameter> parameter) {
            // The chips and the jokers subscription open the same address and differ only in
            // "type", so that value is added to the line to tell them apart.
            std::string line = "popup " + address;
            if (parameter && parameter->ContainsKey("type")) {
                line += " " + *foundation::SceneParameter::ValueText(*parameter->Find("type"));
            }
            opened.push_back(line);
        };
        SideMenu::SetServices(std::move(services));
        // The audio manager is one shared instance that outlives the fixture. Without the reset, a
        // test that ends muted would make the next one start muted.
        core::app::AudioManager::Instance().SetMuted(false);
    }
    ~SideMenuTest() override {
        // The service functions capture this fixture and the opener is one of its members. The
        // destructor body runs before the members go, so nothing static points at them afterwards.
        SideMenu::SetServices({});
        core::data::RemoteConfig::SetWebsiteUrlSource({});
        platform::device::UrlOpener::Install(nullptr);
        core::app::AudioManager::Instance().SetMuted(false);
    }

    // The player, then the menu made for them.
    SideMenu& Build(const std::string& user) {
        // The player has to be in place first, because the builder decides by account which rows
        // and tabs there are. A second Build in one test leaves the earlier menu in the scene and
        // points the helpers at the new one.
        manager->User().Set(json::Parse<core::network::UserResponseData>(user, "user"));
        auto& parent = loop.Scenes().ActiveScene().CreateObject("Lobby");
        menu = &features::lobby::BuildSideMenu(parent);
        loop.RunFrames(1);
        return *menu;
    }

    // Goes over the menu's buttons, hidden ones included. A row has its button on a child called
    // "Button", so for "SoundSetting" the match is made on that child's parent and the row itself
    // is returned. Null means that the menu has no such button at all, which is more than being
    // hidden.
    platform::engine::Object* Find(const std::string& name) const {
        for (auto* button : menu->GetObject().GetComponentsInChildren<ui::DefaultButton>(true)) {
            auto& object = button->GetObject();
            if (object.Name() == name) {
                return &object;
            }
            if (object.Name() == "Button" && object.Parent() && object.Parent()->Name() == name) {
                return object.Parent();
            }
        }
        return nullptr;
    }
    // False both for an object that does not exist and for one that is switched off, itself or
    // through a parent. Tests that need the difference ask Find.
    bool Shown(const std::string& name) const {
        auto* object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    // The name must belong to a row that carries a ui::Setting; plain buttons such as "TosButton"
    // are for Tap. The reference points into the current menu, so fetch it again after another
    // Build.
    ui::Setting& Row(const std::string& name) const {
        auto* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<ui::Setting>();
    }
    // A tap on the button or row of that name, then a second for the panel to settle.
    void Tap(const std::string& name) {
        auto* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<ui::DefaultButton>();
        if (!button) {
            // The counterpart of Find: for a row the button sits one level down, while for a plain
            // button the object found carries it.
            button = object->Find("Button")->GetComponent<ui::DefaultButton>();
        }
        platform::ui::PointerEventData data;
        // The click goes straight to the component, without a hit test, so a row can be tapped
        // while the panel is collapsed.
        button->OnPointerClick(data);
        loop.RunFor(1);
    }
    // 0 when the panel is expanded, CollapsedX when it is collapsed and HiddenX when it is hidden;
    // values between are a movement under way.
    double PanelX() const {
        return platform::ui::EnsureRect(menu->GetObject()).AnchoredPosition().x;
    }
    // The values sent so far, oldest first: "1" for opting in, "0" for opting out. Other requests
    // in the list are passed over, so an empty result means only that no newsletter choice went
    // out.
    std::vector<std::string> NewsletterBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : sent) {
            if (request.url.ends_with("/user/setNewsletter")) {
                bodies.push_back(json::Value::Parse(request.body)["newsletter"].AsString());
            }
        }
        return bodies;
    }

    // Declared before the files and settings because their paths are made from it; members go in
    // reverse order, so the directory is also the last of the three to be torn down.
    testsupport::TempDir temp;
    platform::storage::Files files{temp.path / "files"};
    platform::storage::SettingsStore settings{temp.path / "prefs"};
    coretest::DeviceOverride device;
    datatest::DataApp app{loop};
    core::data::DataManager* manager = nullptr;
    RecordingOpener opener;
    // Overlays and popups share one list, so a comparison also covers the order between the two
    // kinds.
    std::vector<std::string> opened;
    SideMenu* menu = nullptr;
};

// --- Tabs and panel

struct TabCase {
    std::string name;
    std::vector<std::string> taps;
    bool open;
    // The tab is remembered when the panel closes: after two taps on "LoginButton" the panel is
    // shut and this is still Login.
    Tabs tab;
    double x;
    std::vector<std::string> opened;
};

class SideMenuTabs : public SideMenuTest, public ::testing::WithParamInterface<TabCase> {};

// Each tap settles before the next one, so the cases describe resting states. For
// "LoginWhileSettingsOpenSwitches", the first tap opens Settings at 0, and the second changes the
// tab while the panel stays at 0. A second tap on the same button would send it back to 380.
TEST_P(SideMenuTabs, OpenCloseAndSwitchAsTapped) {
    const auto& c = GetParam();
    Build(kGuest);
    ASSERT_DOUBLE_EQ(PanelX(), SideMenu::CollapsedX) << "built collapsed";
    for (const auto& tap : c.taps) {
        Tap(tap);
    }
    EXPECT_EQ(menu->IsOpen(), c.open);
    EXPECT_EQ(menu->OpenTab(), c.tab);
    EXPECT_DOUBLE_EQ(PanelX(), c.x);
    // Checked for closed panels too: the view manager must agree with the remembered tab even when
    // nobody can see it.
    EXPECT_EQ(menu->viewManager->ActiveView()->GetObject().Name(),
              c.tab == Tabs::Login ? "Login" : "Settings");
    EXPECT_EQ(opened, c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, SideMenuTabs,
    ::testing::Values(
        TabCase{"SettingsOpens", {"MenuButton"}, true, Tabs::Settings, 0, {}},
        TabCase{
            "SettingsTwiceCloses", {"MenuButton", "MenuButton"}, false, Tabs::Settings, 380, {}},
        TabCase{"LoginWhileSettingsOpenSwitches",
                {"MenuButton", "LoginButton"},
                true,
                Tabs::Login,
                0,
                {}},
        TabCase{"LoginTwiceCloses", {"LoginButton", "LoginButton"}, false, Tabs::Login, 380, {}},
        TabCase{"SearchOpensTheSearchAndCloses",
                {"MenuButton", "SearchButton"},
                false,
                Tabs::Settings,
                380,
                {"overlay lobbygamesearch/LobbyGameSearch"}}),
    CaseName());

TEST_F(SideMenuTest, ThePanelMovesToItsPositionsAndAnInstantCollapseIsAtOnce) {
    Build(kGuest);
    menu->DisplayExpanded();
    // A tenth of a second is less than the movement takes, so the panel must be strictly between
    // its two ends. A jump would fail here.
    loop.RunFor(0.1);
    EXPECT_GT(PanelX(), 0);
    EXPECT_LT(PanelX(), SideMenu::CollapsedX);
    menu->DisplayHidden();  // stops the expansion
    loop.RunFor(0.3);
    EXPECT_DOUBLE_EQ(PanelX(), SideMenu::HiddenX);
    EXPECT_FALSE(menu->IsOpen());
    menu->DisplayExpanded();
    // No frame passes between this call and the check, so the position has to be set inside the
    // call. The second that follows shows that the expansion begun just before does not pull the
    // panel back to 0.
    menu->DisplayCollapsed(true);
    EXPECT_DOUBLE_EQ(PanelX(), SideMenu::CollapsedX);
    loop.RunFor(1);
    EXPECT_DOUBLE_EQ(PanelX(), SideMenu::CollapsedX) << "the stopped expansion moves no more";
}

// --- Rows by account

TEST_F(SideMenuTest, AGuestSeesTheLoginTabAndARegisteredPlayerDoesNot) {
    Build(kGuest);
    EXPECT_TRUE(Shown("LoginButton"));
    Tap("LoginButton");
    EXPECT_TRUE(Shown("FacebookSetting"));
    EXPECT_TRUE(Shown("EmailButton"));
    EXPECT_FALSE(Shown("KalvoButton")) << "only the Kalvo edition";

    // Same test, new menu: for this player the login tab is not built, so Find gives null and not
    // a hidden object.
    Build(kRegistered);
    EXPECT_EQ(Find("LoginButton"), nullptr);
}

TEST_F(SideMenuTest, AFacebookPlayerHasNoFacebookRowAndSubscriptionsShowTheirRows) {
    // Set before Build and still there afterwards: the user record that Build applies does not
    // clear a subscription.
    manager->User().SetJokersSubscription(core::data::Data::UserData::SubscriptionData{});
    Build(R"({"id":"u-1","name":"Ada","email":"u-1@players.example.invalid","isFbUser":true})");
    Tap("LoginButton");
    EXPECT_FALSE(Shown("FacebookSetting"));
    Tap("MenuButton");
    EXPECT_TRUE(Shown("DailyJokersSetting"));
    EXPECT_FALSE(Shown("DailyChipsSetting"));

    // This change comes after the menu was made, so the row has to follow the published player
    // data without a rebuild.
    manager->User().SetChipsSubscription(core::data::Data::UserData::SubscriptionData{});
    loop.RunFor(0.5);  // the player data publishes
    EXPECT_TRUE(Shown("DailyChipsSetting"));
    Tap("DailyChipsSetting");
    Tap("DailyJokersSetting");
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "popup shop/scenes/subscription/subscription scene chips",
                          "popup shop/scenes/subscription/subscription scene jokers"}));
}

// --- Sound

TEST_F(SideMenuTest, SoundIsOnWithoutAStoredChoiceAndATapStoresAndMutes) {
    Build(kGuest);
    EXPECT_TRUE(Row("SoundSetting").IsOn());
    EXPECT_FALSE(core::app::AudioManager::Instance().Muted());

    Tap("SoundSetting");
    EXPECT_FALSE(Row("SoundSetting").IsOn());
    // The default of -1 separates a choice never stored from a stored 0, so the check fails if the
    // tap stores nothing.
    EXPECT_EQ(foundation::LocalStorage::GetPlayerPref("sound", -1), 0);
    EXPECT_TRUE(core::app::AudioManager::Instance().Muted());
    Tap("SoundSetting");
    EXPECT_EQ(foundation::LocalStorage::GetPlayerPref("sound", -1), 1);
    EXPECT_FALSE(core::app::AudioManager::Instance().Muted());
}

TEST_F(SideMenuTest, AStoredSoundOffMutesWhenTheMenuWakes) {
    // Must come before Build, since the menu applies the stored choice when it wakes.
    foundation::LocalStorage::SetPlayerPref("sound", 0);
    Build(kGuest);
    EXPECT_FALSE(Row("SoundSetting").IsOn());
    EXPECT_TRUE(core::app::AudioManager::Instance().Muted());
}

// --- Newsletter

struct NewsletterCase {
    std::string name;
    // Used twice: as the player before the tap and, for a 200 answer, as the user record that
    // comes back.
    std::string user;
    // The answer to the call; none: no call expected.
    std::optional<int> answerStatus;
    std::vector<std::string> bodies;
    // What the row shows once everything has settled. Where no call goes out or the call fails it
    // equals the state before the tap.
    bool rowAfter;
    std::vector<std::string> opened;
};

class SideMenuNewsletter : public SideMenuTest,
                           public ::testing::WithParamInterface<NewsletterCase> {};

TEST_P(SideMenuNewsletter, IsSentOnlyWhenItCanBeTakenAndTheRowShowsWhatWasTaken) {
    const auto& c = GetParam();
    Build(c.user);
    auto& row = Row("NewsletterSetting");
    const bool before = row.IsOn();
    // Counts the row's event over the whole case. With a failed call the row turns on, which
    // raises it once, and goes back off silently; a second event would look like a new choice by
    // the player.
    int toggles = 0;
    row.onToggle.Subscribe([&](bool) { ++toggles; });
    Tap("NewsletterSetting");
    if (c.answerStatus) {
        ASSERT_EQ(pending.size(), 1u);
        if (*c.answerStatus == 200) {
            // The record is echoed unchanged, so it still carries the old choice: none for the
            // player opting in, 1 for the one opting out. The row must keep the tapped state all
            // the same.
            AnswerJson(R"({"status":200,"user":)" + c.user + "}");
        } else {
            AnswerJson(R"({"status":500,"error":{"code":1,"message":"down"}})", 500);
        }
        loop.RunFor(1);
    }
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(NewsletterBodies(), c.bodies);
    EXPECT_EQ(row.IsOn(), c.rowAfter) << "before the tap: " << before;
    EXPECT_EQ(toggles, 1) << "putting the row back raises nothing";
    EXPECT_EQ(opened, c.opened);
}

// The address and the status decide together. An active player with a real address sends the
// choice, a banned one gets neither a call nor a screen, a pending one is shown the pending
// screen, and a guest, although active, is sent to registration.
INSTANTIATE_TEST_SUITE_P(
    Choices, SideMenuNewsletter,
    ::testing::Values(NewsletterCase{"ActivePlayerOptsIn", kRegistered, 200, {"1"}, true, {}},
                      NewsletterCase{"ActivePlayerOptsOut",
                                     R"({"id":"u-1","name":"Ada","email":"ada@example.invalid",
                           "status":"active","newsletter":1})",
                                     200,
                                     {"0"},
                                     false,
                                     {}},
                      NewsletterCase{
                          "AFailedCallPutsTheRowBack", kRegistered, 500, {"1"}, false, {}},
                      NewsletterCase{"ABannedPlayerSendsNothing",
                                     R"({"id":"u-1","name":"Ada","email":"ada@example.invalid",
                           "status":"banned"})",
                                     std::nullopt,
                                     {},
                                     false,
                                     {}},
                      NewsletterCase{"APendingAddressOpensItsScreen",
                                     R"({"id":"u-1","name":"Ada","email":"ada@example.invalid",
                           "status":"pending"})",
                                     std::nullopt,
                                     {},
                                     false,
                                     {"overlay emailregistration/scenes/EmailRegistrationPending"}},
                      NewsletterCase{"AGuestIsSentToRegister",
                                     kGuest,
                                     std::nullopt,
                                     {},
                                     false,
                                     {"overlay emailregistration/scenes/EmailRegistration"}}),
    CaseName());

// --- Legal links, version, the other rows

TEST_F(SideMenuTest, LegalLinksOpenWithTheLocaleAndAnEmptyOneOpensNothing) {
    // Only two of the three links are configured. The imprint has no path, so its tap must leave
    // the list of links at two and write the log line that names its key.
    manager->RemoteConfig().SetRemoteConfig(
        2, json::Value::Parse(
               R"({"external-sidebar-links": {"tos": "terms", "security": "privacy"}})"));
    Build(kGuest);
    Tap("TosButton");
    Tap("SecurityButton");
    Tap("ImprintButton");
    EXPECT_EQ(opener.urls,
              (std::vector<std::string>{"https://www.vantaro.invalid/terms/?locale=en_GB",
                                        "https://www.vantaro.invalid/privacy/?locale=en_GB"}));
    EXPECT_TRUE(Logged("No remote link external-sidebar-links/imprint to open"));
}

TEST_F(SideMenuTest, TheVersionRowShowsTheBuildNumberOnATapAndTheVersionOnTheNext) {
    Build(kGuest);
    // Reads the row anew on each call, so the same function serves before and after the taps.
    const auto text = [this] { return Row("VersionSetting").text->GetText(); };
    EXPECT_EQ(text(), "3.2.1 Staging1") << "off the live servers the environment follows";
    Tap("VersionSetting");
    EXPECT_EQ(text(), core::Configuration::Config::BuildNumber());
    Tap("VersionSetting");
    EXPECT_EQ(text(), "3.2.1 Staging1");
}

TEST_F(SideMenuTest, TheOtherRowsOpenTheirScenes) {
    Build(kGuest);
    for (const char* name :
         {"LanguageSetting", "SwitchUserButton", "ClubSettingsButton", "SupportButton"}) {
        Tap(name);
    }
    // The e-mail button belongs to the login tab, so that tab is opened first, as a player would
    // do.
    Tap("LoginButton");
    Tap("EmailButton");
    EXPECT_EQ(opened,
              (std::vector<std::string>{"popup languageselection/scenes/LanguageSelection",
                                        "popup login/loginscene", "popup clubs/scenes/ClubSettings",
                                        "overlay support/scenes/Support",
                                        "overlay emailregistration/scenes/EmailRegistration"}));
}

}  // namespace
}  // namespace apitest
