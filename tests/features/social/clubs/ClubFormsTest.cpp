// The club forms on the feature's state and a manual clock: the level stepper's bounds and
// sweep, the logo picker, the language chooser, the create form's validation, preview and
// request, and the edit panel's fill and save.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubForms.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/ClubsContent.h"
#include "features/social/clubs/ClubsFixture.h"
#include "features/social/clubs/LanguageDropdown.h"
#include "features/social/clubs/LevelSetting.h"
#include "features/social/clubs/LogoPicker.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ToggleSlider.h"

namespace clubstest {
namespace {

using platform::engine::Object;

// Builds the club forms by hand from engine objects, drives them through button events and direct
// calls, and checks the widgets, the raised events and the requests sent. The constructor gives
// the feature its logos, locales and state, which the forms read when they are shown. The New...
// helpers wire one widget each, and the create form is put together from them. Forms are wired on
// an inactive root and activated last, so the fields must be set before that point. Requests are
// compared as whole lists of paths, so an extra one fails the test too.
class ClubFormsTest : public ClubsTest {
protected:
    ClubFormsTest() {
        feature->SetOptions(json::Parse<Clubs::GetClubOptionsResponse::Root>(
            R"({"Logos": ["logo_1", "logo_2", "logo_3"], "Locales": ["en_GB", "de_DE"]})",
            "test options"));
        Take(StateJson(2));
        // Whatever taking the state has sent is dropped, so that index 0 is the first request of
        // the test itself.
        sent.clear();
    }

    Clubs::LevelSetting& NewStepper(Object& parent) {
        Object& object = Object::Create("LevelSetting", &parent);
        // The object stays inactive until its three fields are set, so code that runs on
        // activation does not meet null pointers.
        object.SetActive(false);
        auto& stepper = object.AddComponent<Clubs::LevelSetting>();
        stepper.level = &Object::Create("Level", &object).AddComponent<platform::ui::Text>();
        stepper.plus = &Object::Create("Plus", &object).AddComponent<ui::DefaultButton>();
        stepper.minus = &Object::Create("Minus", &object).AddComponent<ui::DefaultButton>();
        object.SetActive(true);
        return stepper;
    }
    // Unlike the stepper this one does not switch its object off; both callers pass a root that is
    // still inactive.
    Clubs::LanguageDropdown& NewDropdown(Object& parent) {
        Object& object = Object::Create("Language", &parent);
        auto& dropdown = object.AddComponent<Clubs::LanguageDropdown>();
        dropdown.languageFlag =
            &Object::Create("Flag", &object).AddComponent<foundation::SkinableImage>();
        Object& text = Object::Create("Text", &object);
        // The plain text goes on the object before the localized text, which shares that object.
        text.AddComponent<platform::ui::Text>();
        dropdown.languageText = &text.AddComponent<ui::LocalizedText>();
        return dropdown;
    }
    platform::ui::InputField& NewInput(Object& parent, const char* name) {
        Object& object = Object::Create(name, &parent);
        auto& field = object.AddComponent<platform::ui::InputField>();
        field.SetTextComponent(&Object::Create("Text", &object).AddComponent<platform::ui::Text>());
        return field;
    }
    // Returns a form that is already active and one frame old. A test that needs other wiring has
    // to do it before the activation at the end, not on the returned form.
    Clubs::CreateClub& NewCreateForm() {
        Object& root = Scene().CreateObject("CreateClub");
        root.SetActive(false);
        auto& form = root.AddComponent<Clubs::CreateClub>();
        form.clubNameInput = &NewInput(root, "Name");
        form.clubDescriptionInput = &NewInput(root, "Description");
        Object& picker = Object::Create("LogoPicker", &root);
        form.logoPicker = &picker.AddComponent<Clubs::LogoPicker>();
        form.logoPicker->logoHolder = &Object::Create("Logos", &picker);
        // The prefab is a function that fills a bare logo object. The picker runs it for each logo
        // in the options, so three slugs give three views with their own image and button.
        form.logoPicker->clubLogoPrefab = [](Object& logo) {
            auto& view = logo.AddComponent<Clubs::ClubLogo>();
            view.logo = &logo.AddComponent<foundation::SkinableImage>();
            view.button = &logo.AddComponent<ui::DefaultButton>();
        };
        form.languageDropdown = &NewDropdown(root);
        form.levelSetting = &NewStepper(root);
        form.privateToggle = &Object::Create("Private", &root).AddComponent<ui::ToggleSlider>();
        Object& card = Object::Create("Preview", &root);
        Clubs::BuildClubCard(card);
        form.clubCard = card.GetComponent<Clubs::ClubCard>();
        form.errorFlag = &Object::Create("ErrorFlag", &root);
        Object& error = Object::Create("Error", &root);
        error.AddComponent<platform::ui::Text>();
        form.errorMessage = &error.AddComponent<ui::LocalizedText>();
        form.createButton = &Object::Create("Create", &root).AddComponent<ui::DefaultButton>();
        root.SetActive(true);
        loop.RunFrame();
        return form;
    }
    // Gives the paths in sending order, starting from the last time the list of sent requests was
    // cleared.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            paths.push_back(Path(i));
        }
        return paths;
    }
};

TEST_F(ClubFormsTest, TheStepperStaysBetweenOneAndTheUserLevel) {
    auto& stepper = NewStepper(Scene().CreateObject("Form"));
    std::vector<int> raised;
    stepper.onLevelChanged.Subscribe([&](int value) { raised.push_back(value); });
    // The level starts at 1, so this click does nothing. It raises no event either, as the list of
    // raised values below begins with 12.
    stepper.minus->Clicked.Raise();
    EXPECT_EQ(stepper.MinLevel(), 1);
    stepper.SetMinLevel(12);
    // 12 + 1 = 13 lies above the user's level, so the step is refused without an event. The two
    // events below come from the two SetMinLevel calls alone.
    stepper.plus->Clicked.Raise();
    EXPECT_EQ(stepper.MinLevel(), 12) << "the user's level is the top";
    stepper.SetMinLevel(12);
    EXPECT_EQ(raised, (std::vector<int>{12, 12})) << "an unchanged value is raised too";
    EXPECT_EQ(stepper.level->GetText(), "12");

    // The edit panel's fill shows a minimum above the leader's level; the buttons keep their
    // bounds from there.
    stepper.FillMinLevel(15);
    // FillMinLevel takes a value outside the bounds as it is, where the buttons would refuse it.
    EXPECT_EQ(stepper.MinLevel(), 15);
    stepper.plus->Clicked.Raise();
    EXPECT_EQ(stepper.MinLevel(), 15);
    // A button refuses a result out of bounds instead of clamping it: 15 - 1 = 14 is still above
    // 12, so the value stays at 15 and does not jump to 12.
    stepper.minus->Clicked.Raise();
    EXPECT_EQ(stepper.MinLevel(), 15) << "14 lies above the user's level too";
}

TEST_F(ClubFormsTest, HoldingPlusSweepsFasterAndFasterUntilReleased) {
    // A high user level keeps the upper bound out of the way, so only the release can end the
    // sweep.
    level = 40;
    auto& stepper = NewStepper(Scene().CreateObject("Form"));
    std::vector<double> at;
    // Taken before the half second of waiting, so the first step is expected at 0.5 and not at 0.
    const double start = platform::engine::Time::Now();
    stepper.onLevelChanged.Subscribe(
        [&](int) { at.push_back(platform::engine::Time::Now() - start); });
    loop.RunFor(0.5);  // the button reports the hold after 0.5 s
    stepper.plus->HoldDown.Raise();
    loop.RunFor(1.5);
    stepper.plus->Released.Raise();
    // The count is kept at the release and compared after one more second, which is longer than
    // any of the waits, so a sweep still running would show.
    const std::size_t steps = at.size();
    loop.RunFor(1);
    EXPECT_EQ(at.size(), steps) << "released: no more steps";
    // Four waits need five steps, and the loop below reads up to at[4].
    ASSERT_GE(at.size(), 5U);
    // Each wait is 0.9 times the one before: 0.3, 0.3 * 0.9 = 0.27, 0.27 * 0.9 = 0.243, 0.243 *
    // 0.9 = 0.2187. The tolerance of 0.02 leaves room for steps that fall on frame borders.
    const std::vector<double> waits = {0.3, 0.27, 0.243, 0.2187};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_NEAR(at[i + 1] - at[i], waits[i], 0.02) << "wait " << i;
    }
    EXPECT_NEAR(at[0], 0.5, 0.02) << "the first step comes with the hold";
    // Each step adds one level and raises one event, so seven events, for example, would mean
    // level 8.
    EXPECT_EQ(stepper.MinLevel(), 1 + static_cast<int>(at.size()));
}

TEST_F(ClubFormsTest, TheLogoPickerRefusesAnUnknownSlugAndTheDropdownTheSameLanguage) {
    auto& form = NewCreateForm();
    auto& picker = *form.logoPicker;
    ASSERT_EQ(picker.Logos().size(), 3U);
    EXPECT_EQ(picker.Logos()[1]->GetObject().Name(), "logo_2");
    // logo_2 is not the selected logo at this point: the form starts on logo_1, as the create
    // request in the next test shows.
    EXPECT_DOUBLE_EQ(picker.Logos()[1]->GetObject().GetTransform().LocalScale().x, 0.7);
    EXPECT_EQ(picker.Logos()[1]->logo->Address(), "clubs/clublogos/logo_2");
    picker.Logos()[2]->Button()->Clicked.Raise();
    EXPECT_EQ(picker.SelectedLogo(), "logo_3");
    // Earlier log lines are dropped, so the match below can only come from the refused slug.
    lines.clear();
    picker.SetSelectedLogo("logo_9");
    EXPECT_EQ(picker.SelectedLogo(), "logo_3");
    EXPECT_TRUE(Logged("The Logo \"logo_9\" doesn't exist."));
    std::vector<std::string> confirmed;
    picker.onSelectionConfirmed.Subscribe([&](const std::string& s) { confirmed.push_back(s); });
    picker.ConfirmSelection();
    // The confirm event carries the selection that survived the refusal, not the slug that was
    // asked for last.
    EXPECT_EQ(confirmed, std::vector<std::string>{"logo_3"});

    auto& dropdown = *form.languageDropdown;
    int changes = 0;
    dropdown.onLanguageChanged.Subscribe([&](const auto&) { ++changes; });
    dropdown.SetLanguage(platform::device::CultureInfo::Get("de-DE"));
    // The second call sets the language already shown and must not raise the event again.
    dropdown.SetLanguage(platform::device::CultureInfo::Get("de-DE"));
    EXPECT_EQ(changes, 1);
    // The culture name has a hyphen, the address and the translation slug an underscore: "de-DE"
    // becomes "de_DE".
    EXPECT_EQ(dropdown.languageFlag->Address(), "sidemenu/languages/de_DE");
    EXPECT_EQ(dropdown.languageText->TranslationSlug(), "settings.lang_de_DE");
}

TEST_F(ClubFormsTest, TheCreateFormValidatesPreviewsAndSends) {
    auto& form = NewCreateForm();
    form.languageDropdown->SetLanguage(platform::device::CultureInfo::Get("en-GB"));
    // The text is set without notifying, so the form does not react by itself; the explicit
    // preview call is what validates it and redraws the card.
    auto type = [&](const std::string& name, const std::string& description = "") {
        form.clubNameInput->SetTextWithoutNotify(name);
        form.clubDescriptionInput->SetTextWithoutNotify(description);
        form.UpdateClubPreview();
    };
    // The bad forms break one rule each: a name of 3 characters, a name of 21, then a good name
    // with a description of 101. That way a disabled button points to a single cause.
    type("abc");
    EXPECT_TRUE(form.createButton->Disabled());
    EXPECT_TRUE(form.errorFlag->ActiveSelf());
    EXPECT_EQ(form.errorMessage->TranslationSlug(), "clubs.reg_text_too_short");
    type(std::string(21, 'a'));
    EXPECT_TRUE(form.createButton->Disabled());
    EXPECT_TRUE(form.errorFlag->ActiveSelf()) << "the error stays until a valid form";
    type("Good Club", std::string(101, 'd'));
    EXPECT_TRUE(form.createButton->Disabled());
    // The name has 16 characters with its tag. It is accepted, previewed and sent unchanged, so
    // the tag is neither cut out nor refused.
    type("<size=300>X Club");
    EXPECT_FALSE(form.createButton->Disabled());
    EXPECT_FALSE(form.errorFlag->ActiveSelf());
    EXPECT_EQ(form.clubCard->clubName->PlainText(), "<size=300>X Club") << "the live preview";

    form.privateToggle->SetIsOn(true);
    form.levelSetting->SetMinLevel(1);
    // The toggle and the level were changed after the last preview, so the form is brought up to
    // date before it is sent.
    form.UpdateClubPreview();
    form.ClubCreate();
    ASSERT_EQ(Paths(), std::vector<std::string>{"clubs/club/create"});
    const auto body = Body(0);
    EXPECT_EQ(body["name"].AsString(), "<size=300>X Club");
    // No logo was picked in this test, so the first one of the options is sent.
    EXPECT_EQ(body["logo"].AsString(), "logo_1");
    EXPECT_EQ(body["accessRule"].AsString(), "private");
    EXPECT_EQ(body["locale"].AsString(), "en_GB");
    EXPECT_EQ(body["levelMin"].AsInt64(), 1);
    EXPECT_FALSE(body.Has("description")) << "an empty description is not sent";

    // A taken name: the server's message in a negative notification.
    AnswerNext(R"({"status": 400, "errors": [{"code": 409, "message": "Name already taken"}]})");
    // Stops the test here if no notification came, since back() on an empty container is
    // undefined.
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().Message, "Name already taken");
    EXPECT_EQ(popups.back().NotificationType, Clubs::NotificationType::Negative);

    sent.clear();
    type("ab");
    lines.clear();
    // Called directly, past the disabled button: ClubCreate checks the form itself and logs
    // instead of sending.
    form.ClubCreate();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Logged("Club Settings not valid!"));
}

TEST_F(ClubFormsTest, TheEditPanelShowsTheClubAndSavesItAsShown) {
    Take(StateJson(0, "a", "[" + MemberJson(Me, 0, 0) + "]"));
    // The club is copied, changed and handed back whole, so the feature sees a new object instead
    // of a silent change to the one it holds.
    auto club = std::make_shared<Clubs::Club>(*feature->MyClub());
    // Above the user's level of 12 on purpose: neither opening the panel nor saving it may pull
    // the value down.
    club->levelMin = 15;
    club->locale = "de_DE";
    club->description = "Hi";
    club->SetLogoSlug("logo_2");
    feature->SetMyClub(club);
    loop.RunFrame();
    sent.clear();

    Object& root = Scene().CreateObject("EditClub");
    root.SetActive(false);
    auto& edit = root.AddComponent<Clubs::EditClub>();
    Object& logo = Object::Create("Logo", &root);
    edit.clubLogo = &logo.AddComponent<Clubs::ClubLogo>();
    edit.clubName = &NewInput(root, "Name");
    edit.clubDescription = &NewInput(root, "Description");
    edit.languageDropdown = &NewDropdown(root);
    edit.levelSetting = &NewStepper(root);
    edit.privateToggle = &Object::Create("Private", &root).AddComponent<ui::ToggleSlider>();
    int finished = 0;
    edit.onEditFinished.Subscribe([&] { ++finished; });
    root.SetActive(true);
    loop.RunFrame();

    EXPECT_EQ(edit.clubName->GetText(), "Club a");
    EXPECT_EQ(edit.levelSetting->MinLevel(), 15) << "above the leader's level 12, as it is";
    // No field was touched, so the body must repeat the club's own values, including the logo and
    // the language that were only displayed.
    edit.SaveChanges();
    ASSERT_EQ(Paths(), std::vector<std::string>{"clubs/club/update"});
    const auto body = Body(0);
    EXPECT_EQ(body["levelMin"].AsInt64(), 15) << "saving unchanged data keeps the minimum";
    EXPECT_EQ(body["logo"].AsString(), "logo_2");
    EXPECT_EQ(body["locale"].AsString(), "de_DE");
    EXPECT_EQ(body["description"].AsString(), "Hi");
    EXPECT_EQ(body["accessRule"].AsString(), "public");
    // The update request has not been answered yet; the panel finishes without waiting for the
    // result.
    EXPECT_EQ(finished, 1) << "at once";

    // Shown again after the club changed: the new data.
    root.SetActive(false);
    // A second copy, set while the panel is inactive. The panel has to read the club again on
    // activation, and the check right after it runs no frame in between.
    club = std::make_shared<Clubs::Club>(*club);
    club->name = "Renamed";
    feature->SetMyClub(club);
    root.SetActive(true);
    EXPECT_EQ(edit.clubName->GetText(), "Renamed");
}

}  // namespace
}  // namespace clubstest
