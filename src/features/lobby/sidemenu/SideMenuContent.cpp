/*
 * Builds the side menu's object tree in code and hands back the SideMenu component that runs it.
 * BuildSideMenu makes the sliding panel, its tab strip, the logo and two switchable views, then
 * fills the views through small row helpers that share one layout. On the way it stores the parts
 * in the menu's public fields and subscribes taps and toggles to the menu's member functions
 * through weak references. The panel is kept inactive until these fields are set, because the menu
 * reads them when it wakes. After that the menu itself decides which rows show and where the panel
 * sits.
 */
#include "features/lobby/sidemenu/SideMenuContent.h"

#include <functional>
#include <string>

#include "content/SceneSkeleton.h"
#include "content/TopBarContent.h"
#include "features/lobby/sidemenu/SideMenu.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/Setting.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"
#include "ui/ToggleSlider.h"

namespace features::lobby {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

// The width equals the hidden position on purpose: the panel hangs by its right edge, so moving it
// right by 420 puts all of it outside the parent. At the collapsed 380 the leftmost 420 - 380 = 40
// units stay in view. Changing one of the positions in SideMenu therefore resizes the panel or the
// strip as well.
constexpr double PanelWidth = SideMenu::HiddenX;
// What stays in view while collapsed: the tab strip.
constexpr double StripWidth = SideMenu::HiddenX - SideMenu::CollapsedX;
constexpr double TabHeight = 120;
constexpr double LogoHeight = 110;
// The distance from one row's top to the next, not the visible height: a row is drawn 6 shorter,
// 52, which leaves the gap between rows.
constexpr double RowHeight = 58;
constexpr Color PanelColor{0.1, 0.07, 0.2, 0.96};
constexpr Color StripColor{0.3, 0.22, 0.55, 1};
constexpr Color RowColor{0.16, 0.12, 0.3, 1};

using Operation = void (SideMenu::*)();
using ToggleOperation = void (SideMenu::*)(bool);

// Runs the menu's operation while the menu lives.
std::function<void()> Bound(SideMenu& menu, Operation operation) {
    // The Ref is copied into the closure, so a button that outlives the menu finds no target and
    // does nothing instead of calling through a dangling pointer.
    const platform::engine::Ref<SideMenu> owner(menu);
    return [owner, operation] {
        if (auto* target = owner.Get()) {
            (target->*operation)();
        }
    };
}

ui::DefaultButton& AddTabButton(Object& strip, const char* name, int index, const char* slug,
                                SideMenu& menu, Operation operation) {
    Object& object = Object::Create(name, &strip);
    auto& rect = EnsureRect(object);
    rect.SetPivot({0.5, 1});
    // Tabs are stacked from the top with a 20 margin and 10 between them: index 0 starts at -20,
    // index 1 at -150 and index 2 at -280. The full-width anchors make each tab as wide as the
    // strip.
    rect.SetPlacement({0, 1}, {1, 1}, {0, -20 - index * (TabHeight + 10)}, {0, TabHeight});
    object.AddComponent<platform::ui::Image>().SetColor(StripColor);
    // Turned upright: the strip is narrower than the words.
    auto& label = content::AddLabel(object, "Text", 0, TabHeight - 10, 16);
    // After the quarter turn the label's width of 110 runs along the tab's height of 120, so the
    // words have to fit that length and not the 40 of the strip.
    label.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // Longer translations shrink to fit, from 16 down to 10 at the smallest.
    label.SetAutoSize(true);
    label.SetFontSizeMin(10);
    label.SetFontSizeMax(16);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    auto& button = object.AddComponent<ui::DefaultButton>();
    button.Clicked.Subscribe(Bound(menu, operation));
    return button;
}

// A row at the index-th place from the top of its view.
Object& AddRowObject(Object& view, const char* name, int index) {
    Object& object = Object::Create(name, &view);
    auto& rect = EnsureRect(object);
    rect.SetPivot({0.5, 1});
    // The rows begin below the logo area: index 0 has its top at -110, index 1 at -168, index 12
    // at -806. The width follows the view, less 20. Two rows given the same index would cover each
    // other, as nothing here checks for it.
    rect.SetPlacement({0, 1}, {1, 1}, {0, -LogoHeight - index * RowHeight}, {-20, RowHeight - 6});
    object.AddComponent<platform::ui::Image>().SetColor(RowColor);
    return object;
}

void AddRowLabel(Object& row, const char* slug) {
    auto& label = content::AddLabel(row, "Text", 0, 260, 22);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
}

ui::DefaultButton& AddButton(Object& view, const char* name, int index, const char* slug,
                             SideMenu& menu, Operation operation) {
    Object& object = AddRowObject(view, name, index);
    AddRowLabel(object, slug);
    auto& button = object.AddComponent<ui::DefaultButton>();
    button.Clicked.Subscribe(Bound(menu, operation));
    return button;
}

// The slider at the row's right end; its parts take no touches, so a tap anywhere on the row
// goes to the row's button.
ui::ToggleSlider& AddToggle(Object& row) {
    Object& object = Object::Create("Toggle", &row);
    auto& rect = EnsureRect(object);
    rect.SetPlacement({1, 0.5}, {1, 0.5}, {-50, 0}, {70, 34});
    Object& background = Object::Create("Background", &object);
    EnsureRect(background).StretchToParent();
    auto& fill = background.AddComponent<platform::ui::Image>();
    fill.SetColor({0.2, 0.7, 0.3, 1});
    fill.SetRaycastTarget(false);
    Object& knob = Object::Create("Knob", &object);
    // The knob is placed in the on position to begin with; a row that starts off has to set isOn
    // itself, as the newsletter row does.
    EnsureRect(knob).SetPlacement({0.5, 0.5}, {0.5, 0.5}, {ui::ToggleSlider::KnobOnX, 0}, {30, 30});
    auto& knobImage = knob.AddComponent<platform::ui::Image>();
    knobImage.SetColor({1, 1, 1, 1});
    knobImage.SetRaycastTarget(false);
    auto& slider = object.AddComponent<ui::ToggleSlider>();
    // The slider shows the state but does not take input of its own; the change comes through the
    // row's button.
    slider.interactable = false;
    return slider;
}

// A setting row: the tap area over the whole row, the label, the icon, and the toggle when
// given; onToggle runs the operation.
ui::Setting& AddSetting(Object& view, const char* name, int index, const char* slug, SideMenu& menu,
                        ToggleOperation operation, bool withToggle) {
    Object& object = AddRowObject(view, name, index);
    auto& row = object.AddComponent<ui::Setting>();
    Object& tap = Object::Create("Button", &object);
    EnsureRect(tap).StretchToParent();
    // Fully transparent, yet needed: the image is the surface that receives the touch for the
    // button on the same object.
    tap.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0});
    row.button = &tap.AddComponent<ui::DefaultButton>();
    Object& icon = Object::Create("Icon", &object);
    EnsureRect(icon).SetPlacement({0, 0.5}, {0, 0.5}, {30, 0}, {40, 40});
    row.icon = &icon.AddComponent<foundation::SkinableImage>();
    row.icon->SetRaycastTarget(false);
    auto& label = content::AddLabel(object, "Text", 0, 260, 22);
    row.text = &label;
    // Without a slug the label gets no LocalizedText, so its text is left for the menu to set
    // through row.text.
    if (slug) {
        label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    }
    // Rows built without a toggle leave row.toggle as it was, so code that uses it must know which
    // rows have one.
    if (withToggle) {
        row.toggle = &AddToggle(object);
    }
    // A null operation subscribes nothing here; AddTapSetting relies on this to attach its own
    // handler.
    if (operation) {
        const platform::engine::Ref<SideMenu> owner(menu);
        row.onToggle.Subscribe([owner, operation](bool on) {
            if (auto* target = owner.Get()) {
                (target->*operation)(on);
            }
        });
    }
    return row;
}

// A setting row whose tap runs an operation without state.
ui::Setting& AddTapSetting(Object& view, const char* name, int index, const char* slug,
                           SideMenu& menu, Operation operation) {
    // The row is made without a toggle operation, and the handler below drops the bool, since
    // these operations take no state. The menu still gets a Setting, whose icon and text it can
    // change, which a row from AddButton does not offer.
    auto& row = AddSetting(view, name, index, slug, menu, nullptr, false);
    auto action = Bound(menu, operation);
    row.onToggle.Subscribe([action](bool) { action(); });
    return row;
}

// Each view fills the same parent, so the views lie on top of each other and the SwitchViewManager
// has to choose the one that shows.
ui::SwitchViewController& AddView(Object& parent, const char* name) {
    Object& view = Object::Create(name, &parent);
    EnsureRect(view).StretchToParent();
    view.AddComponent<platform::ui::CanvasGroup>();
    return view.AddComponent<ui::SwitchViewController>();
}

// The row indexes are written out here, so inserting a row means renumbering the ones below it by
// hand.
void BuildLoginView(SideMenu& menu, Object& view) {
    menu.emailBtn = &AddButton(view, "EmailButton", 0, "sidemenu.connect_email", menu,
                               &SideMenu::OnTapConnectWithEmail);
    menu.facebookConnectSetting =
        &AddTapSetting(view, "FacebookSetting", 1, "sidemenu.connect_facebook", menu,
                       &SideMenu::OnTapConnectWithFacebook);
    // The Google and Kalvo sign-on buttons are bound by their own sign-in flows.
    Object& google = AddRowObject(view, "GoogleButton", 2);
    AddRowLabel(google, "sidemenu.connect_google");
    menu.googleSSOBtn = &google.AddComponent<ui::DefaultButton>();
    Object& kalvo = AddRowObject(view, "KalvoButton", 3);
    AddRowLabel(kalvo, "sidemenu.connect_kalvo");
    menu.kalvoSSOBtn = &kalvo.AddComponent<ui::DefaultButton>();
    menu.switchUserBtn = &AddButton(view, "LoginSwitchUserButton", 4, "sidemenu.switch_user", menu,
                                    &SideMenu::OpenSwitchUser);
}

// The running index gives each row the next free place, so the order of these statements is the
// order on screen. It is fixed at build time: hiding a row later does not change the positions
// computed here.
void BuildSettingsView(SideMenu& menu, Object& view) {
    int index = 0;
    menu.languageSetting = &AddTapSetting(view, "LanguageSetting", index++, "sidemenu.language",
                                          menu, &SideMenu::OpenLanguageSelection);
    menu.soundSetting = &AddSetting(view, "SoundSetting", index++, "sidemenu.sound", menu,
                                    &SideMenu::ToggleSound, true);
    menu.appTracking = &AddSetting(view, "TrackingSetting", index++, "sidemenu.tracking", menu,
                                   &SideMenu::ToggleAppTracking, true);
    menu.newsLetterSetting = &AddSetting(view, "NewsletterSetting", index++, "sidemenu.newsletter",
                                         menu, &SideMenu::OnToggleNewsletter, true);
    menu.newsLetterSetting->defaultOn = false;
    // Set together with defaultOn, so that the row and its slider agree on off before the menu
    // wakes. The pointer is valid because this row was built with a toggle.
    menu.newsLetterSetting->toggle->isOn = false;
    menu.switchUserSetting = &AddTapSetting(
        view, "SwitchUserButton", index++, "sidemenu.switch_user", menu, &SideMenu::OpenSwitchUser);
    AddButton(view, "ClubSettingsButton", index++, "sidemenu.club_settings", menu,
              &SideMenu::OpenClubsSettings);
    AddButton(view, "SupportButton", index++, "sidemenu.support", menu, &SideMenu::OpenSupport);
    menu.dailyChipsSetting =
        &AddTapSetting(view, "DailyChipsSetting", index++, "sidemenu.daily_chips", menu,
                       &SideMenu::OnTapChipsDailyLoginSubscription);
    menu.dailyJokersSetting =
        &AddTapSetting(view, "DailyJokersSetting", index++, "sidemenu.daily_jokers", menu,
                       &SideMenu::OnTapJokersDailyLoginSubscription);
    AddButton(view, "TosButton", index++, "sidemenu.tos", menu, &SideMenu::OpenTOC);
    AddButton(view, "SecurityButton", index++, "sidemenu.security", menu, &SideMenu::OpenSecurity);
    AddButton(view, "ImprintButton", index++, "sidemenu.imprint", menu, &SideMenu::OpenImprint);
    // No slug: the text is the version, which the menu writes, and a translation must not replace
    // it.
    menu.version = &AddTapSetting(view, "VersionSetting", index++, nullptr, menu,
                                  &SideMenu::ToggleVersionBuildNumber);
}

}  // namespace

SideMenu& BuildSideMenu(Object& parent) {
    EnsureRect(parent);
    Object& panel = Object::Create("SideMenu", &parent);
    // Must come before the SideMenu component is added. On an active object the component would
    // wake at once, while the rows, buttons and view manager it works with are still null.
    panel.SetActive(false);
    auto& rect = EnsureRect(panel);
    // With the pivot on the right edge and the anchors on the parent's right side, the horizontal
    // anchored position is how far the panel is pushed out: 0 is fully open, 380 leaves the strip.
    rect.SetPivot({1, 0.5});
    // Under the top bar, whose buttons stay tappable while the menu is open.
    rect.SetPlacement({1, 0}, {1, 1}, {SideMenu::CollapsedX, -content::TopBarHeight / 2},
                      {PanelWidth, -content::TopBarHeight});
    auto& menu = panel.AddComponent<SideMenu>();

    Object& strip = Object::Create("TabStrip", &panel);
    auto& stripRect = EnsureRect(strip);
    stripRect.SetPivot({0, 0.5});
    stripRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {StripWidth, 0});
    AddTabButton(strip, "MenuButton", 0, "sidemenu.settings", menu, &SideMenu::OnClickSettings);
    // The login tab is its button on the strip; the menu removes it for a secured account.
    menu.loginRegisterTab =
        &AddTabButton(strip, "LoginButton", 1, "sidemenu.login", menu, &SideMenu::OnClickLogin)
             .GetObject();
    AddTabButton(strip, "SearchButton", 2, "sidemenu.search", menu, &SideMenu::OnClickSearch);

    Object& body = Object::Create("Body", &panel);
    auto& bodyRect = EnsureRect(body);
    bodyRect.SetPivot({1, 0.5});
    // The body takes the 380 units right of the strip, so it is exactly the part that is out of
    // view while the panel is collapsed.
    bodyRect.SetPlacement({1, 0}, {1, 1}, {0, 0}, {PanelWidth - StripWidth, 0});
    body.AddComponent<platform::ui::Image>().SetColor(PanelColor);

    Object& logo = Object::Create("Logo", &body);
    auto& logoRect = EnsureRect(logo);
    logoRect.SetPivot({0.5, 1});
    logoRect.SetPlacement({0, 1}, {1, 1}, {0, -10}, {-60, LogoHeight - 20});
    menu.logo = &logo.AddComponent<foundation::SkinableImage>();
    // The logo is decoration and must not take touches.
    menu.logo->SetRaycastTarget(false);

    Object& views = Object::Create("Views", &body);
    EnsureRect(views).StretchToParent();
    menu.viewManager = &views.AddComponent<ui::SwitchViewManager>();
    auto& login = AddView(views, "Login");
    auto& settings = AddView(views, "Settings");
    // Settings matches the menu's own starting value for its open tab; change both together.
    menu.viewManager->SetInitialActiveView(&settings);
    BuildLoginView(menu, login.GetObject());
    BuildSettingsView(menu, settings.GetObject());

    // Every field is set by now, so the menu may wake. If the parent is inactive, waking waits
    // until the parent is activated.
    panel.SetActive(true);
    return menu;
}

}  // namespace features::lobby
