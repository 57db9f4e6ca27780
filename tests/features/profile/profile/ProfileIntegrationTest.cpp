// The newer profile against the backend emulator: the level area opens the overlay, the
// account tab saves a new user name that the overview then shows, each saved field sends one
// request with the "updating" indicator around it, refusals give the error look, the e-mail's
// refusal reaches the toast, the personal tab starts filled and saves the city and the birthday
// and gender picked in their popups, and no personal value appears in clear in the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/profile/profile/AccountView.h"
#include "features/profile/profile/DatePickerLayer.h"
#include "features/profile/profile/PersonalView.h"
#include "features/profile/profile/ProfileBirthdateInput.h"
#include "features/profile/profile/ProfileFeature.h"
#include "features/profile/profile/ProfileGenderInput.h"
#include "features/profile/profile/ProfileMenu.h"
#include "features/profile/profile/ProfilePhoneInput.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/ProfileV2Feature.h"
#include "features/profile/profile/ProfileView.h"
#include "features/profile/profile/ProfileViewsManager.h"
#include "features/profile/profile/SelectGenderLayer.h"
#include "features/profile/profile/ToastMessage.h"
#include "features/profile/profile/UpdateManager.h"
#include "features/profile/profile/UpdatingStatus.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "ui/DefaultButton.h"
#include "ui/Level.h"

namespace profileintegration {
namespace {

namespace ProfileV2 = features::profile::ProfileV2;
using ProfileV2::FieldLook;
using ProfileV2::ProfileScene;
using ProfileV2::ProfileTextField;
using ProfileV2::UpdateType;
using ProfileV2::ViewType;

// Runs the account and personal tabs of the overlay inside the booted app against the emulator.
// Start brings the app up; Open then shows a tab and waits for the account data, which the tests
// need before they touch a field. Input goes through real text fields, either those of the tab or
// one that AddField builds for a single update type. The answer arrives frames later, so tests
// poll with RunUntil and then compare the field's look, the player and log lines and the
// emulator's requests. Scene, Account and Personal are looked up on each call, as the overlay
// comes and goes.
class ProfileIntegrationTest : public apptest::StartUpTest {
protected:
    // Counts lines that contain the part anywhere, and a line with two matches counts once. A
    // longer part is stricter: adding "(error)" to a toast text leaves out toasts shown in another
    // style.
    std::size_t Count(const std::vector<std::string>& lines, const std::string& part) const {
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(),
            [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    void Start() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // Clicks in these tests go through the event system, so one is made when the loaded scenes
        // brought none, and it gets a frame before it is used.
        if (!platform::ui::EventSystem::Current()) {
            platform::engine::Object::Create("EventSystem")
                .AddComponent<platform::ui::EventSystem>();
            loop.RunFrame();
        }
    }

    // Opens the overlay on a tab and waits for the personal data.
    void Open(const std::string& view) {
        // The tab can be given by name, as "Account", or by number, as "2", which opens the same
        // tab.
        ProfileV2::Feature::Instance()->OpenMainScene(view);
        ASSERT_TRUE(RunUntil([&] { return Account() && Account()->Data().has_value(); }))
            << ::testing::PrintToString(player);
    }

    static ProfileScene* Scene() { return ProfileScene::Current(); }
    // Null until the overlay and its view exist and again after closing, so it can be polled in a
    // wait.
    static ProfileV2::AccountView* Account() {
        auto* scene = Scene();
        auto* views = scene ? scene->viewsManager.Get() : nullptr;
        return views ? dynamic_cast<ProfileV2::AccountView*>((*views)[ViewType::Account]) : nullptr;
    }

    static ProfileV2::PersonalView* Personal() {
        auto* scene = Scene();
        auto* views = scene ? scene->viewsManager.Get() : nullptr;
        return views ? dynamic_cast<ProfileV2::PersonalView*>((*views)[ViewType::Personal])
                     : nullptr;
    }

    // A field of the account tab saving the type, loaded empty and editable.
    ProfileTextField& AddField(UpdateType type) {
        // Needs the account view, so call Open first. The new object hangs below the view's holder
        // and goes away with the overlay.
        auto* view = Account();
        auto& object = platform::engine::Object::Create("TestField", view->Holder());
        auto& inputObject = platform::engine::Object::Create("Input", &object);
        auto& input = inputObject.AddComponent<platform::ui::InputField>();
        auto& field = object.AddComponent<ProfileTextField>();
        // The type and the input are set before UpdateField, which loads the text into that input
        // and ties the field to the view.
        field.targetUpdate = type;
        field.inputField = platform::engine::Ref<platform::ui::InputField>(input);
        field.UpdateField(*view, "", true);
        return field;
    }

    // Focuses the field, types and submits (Enter ends the edit).
    static void Type(ProfileTextField& field, const std::string& keys) {
        // The field must have the focus before keys are typed. The closing line break ends the
        // edit, and that is what starts the save.
        field.Select();
        ASSERT_TRUE(field.InputField()->SimulateTyping(keys + "\n"));
    }
};

TEST_F(ProfileIntegrationTest, TheLevelAreaOpensTheOverviewAndANewNameReachesIt) {
    Start();
    const auto* offers = App()->Offer();
    ui::Level* level = nullptr;
    // The level area may be in any loaded scene, so all of them are searched. With several matches
    // the last one is taken, and with none the assertion below stops the test.
    for (auto* scene : loop.Scenes().LoadedScenes()) {
        for (auto* found : scene->FindComponents<ui::Level>()) {
            level = found;
        }
    }
    ASSERT_NE(level, nullptr);
    // This is a real click through the event system and not a call to the feature, so the way from
    // the level area to the overlay is tested too.
    ASSERT_TRUE(platform::ui::EventSystem::Current()->Click(level->GetObject()));
    ASSERT_TRUE(RunUntil([&] {
        return Count(player, "Profile: Profile | Guest ") == 1 &&
               CountRequests("/user/profile/personal/get") == 1;
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(Count(player, "Opened overlay profile/v2/scenes/profilev2"), 1U);
    EXPECT_EQ(Count(player, "| level 12 | rewards: clubs"), 1U);
    // Offers stay blocked as long as the overlay is open. The end of the test checks that closing
    // lifts the block.
    EXPECT_TRUE(offers->IsBlocked());
    // The cards other features registered stand in the overview's card row.
    auto* views = Scene()->viewsManager.Get();
    auto* overview = dynamic_cast<ProfileV2::ProfileView*>((*views)[ViewType::Profile]);
    ASSERT_NE(overview, nullptr);
    std::vector<std::string> cards;
    for (const auto& card : overview->features) {
        // The list of features holds more than the registered cards, so only those whose parent is
        // the card row are taken. Empty references are skipped first.
        if (card && card->GetObject().Parent()->Name() == "FeatureCards") {
            cards.push_back(card->GetObject().Name());
        }
    }
    EXPECT_EQ(cards, std::vector<std::string>{"ClubsFeatureV2"});

    auto* menuButton = Scene()->menu->buttons[2].Get();
    // Checking the type first makes a changed menu order fail here and not in a later wait for the
    // wrong tab.
    ASSERT_EQ(menuButton->type, ViewType::Account);
    ASSERT_TRUE(platform::ui::EventSystem::Current()->Click(menuButton->GetObject()));
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Profile: Account | Guest ") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return Account()->Data().has_value(); }));

    auto& name = *Account()->usernameField;
    ASSERT_TRUE(name.Editable());
    // Typed keys add to the loaded text, so twenty backspaces remove the guest name first. Those
    // left over do nothing in an empty input, but a name of more than twenty characters would keep
    // its beginning.
    Type(name, std::string(20, '\b') + "Lucky Ann");
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Profile field Name: saved") == 1; }))
        << ::testing::PrintToString(player);
    // Nine letters and twenty backspaces lead to one request: only the end of the edit saves, not
    // each key.
    EXPECT_EQ(CountRequests("/user/profile/personal/update"), 1U);
    // The shared user data has its own wait, as it need not change in the same frame as the
    // field's saved line.
    ASSERT_TRUE(RunUntil(
        [] { return core::data::DataManager::Running()->User().UserName() == "Lucky Ann"; }));

    // Going back to the first tab must show the new name there without reopening the overlay.
    ASSERT_TRUE(
        platform::ui::EventSystem::Current()->Click(Scene()->menu->buttons[0]->GetObject()));
    ASSERT_TRUE(RunUntil([&] {
        return Count(player, "Profile: Profile | Lucky Ann | level 12 | rewards: clubs") == 1;
    })) << ::testing::PrintToString(player);

    Scene()->CloseScene();
    // Closing takes some frames. The block on offers is only checked once the scene is gone.
    ASSERT_TRUE(RunUntil([] { return Scene() == nullptr; }));
    EXPECT_FALSE(offers->IsBlocked());
}

TEST_F(ProfileIntegrationTest, ASavedFieldSendsOneRequestInsideTheIndicator) {
    Start();
    Open("Account");
    std::vector<std::string> events;
    auto start = ProfileV2::UpdateManager::OnStartUpdating().SubscribeScoped(
        [&] { events.push_back("start"); });
    auto finish = ProfileV2::UpdateManager::OnFinishUpdating().SubscribeScoped(
        [&] { events.push_back("finish"); });
    auto& city = AddField(UpdateType::City);
    Type(city, "Bonn");
    // No frame has been run by the test since the typing, so the indicator has to appear as part
    // of the submit itself.
    EXPECT_TRUE(Scene()->updatingStatus->Showing());
    // The valid look comes with the server's answer, so by now the indicator must be hidden and
    // one start and finish pair raised.
    ASSERT_TRUE(RunUntil([&] { return city.Look() == FieldLook::Valid; }));
    EXPECT_FALSE(Scene()->updatingStatus->Showing());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(CountRequests("/user/profile/personal/update"), 1U);
    // The avatar tab loads its grids meanwhile: the update is the last request of its path.
    const auto log = foundation::json::Value::Parse(sim.Log());
    // Index 0 would also remain if no entry matched. The request count checked above rules that
    // out.
    std::size_t last = 0;
    for (std::size_t i = 0; i < log.Size(); ++i) {
        last = log.At(i)["path"].AsString() == "/user/profile/personal/update" ? i : last;
    }
    const auto body = log.At(last)["json"];
    EXPECT_EQ(body["city"].AsString(), "Bonn");
    EXPECT_EQ(body.Size(), 3U);  // with deviceId and sessionId

    auto& zip = AddField(UpdateType::Zip);
    // The letter in the middle makes the zip code invalid. Unlike a failed request, such a refusal
    // gives the field the error look.
    Type(zip, "12a45");
    ASSERT_TRUE(RunUntil([&] { return zip.Look() == FieldLook::Error; }));
    EXPECT_EQ(CountLogs("Field Zip update failed: The zip code may only hold digits"), 1U);

    // Typing again brings the neutral look back.
    zip.Select();
    // One backspace without a line break changes the text but does not end the edit. The look must
    // therefore change on typing and not wait for another save.
    zip.InputField()->SimulateTyping("\b");
    EXPECT_EQ(zip.Look(), FieldLook::Neutral);

    // The profile's own lines never show a value; the request log shows the bodies as the
    // request framework masks them.
    for (const char* value : {"Bonn", "12a45"}) {
        for (const auto& line : logs) {
            // Searching backwards from position 0 can only match at the start, so this tests for a
            // prefix. Lines beginning with "Request: " or "Result: " are left out, and all others
            // must be free of both values.
            if (line.rfind("Request: ", 0) != 0 && line.rfind("Result: ", 0) != 0) {
                EXPECT_EQ(line.find(value), std::string::npos) << line;
            }
        }
    }
    // Six stars stand for the four letters of the city, so the line does not give away the length
    // either.
    EXPECT_EQ(CountLogs("Field Received: City - ******"), 1U);
}

TEST_F(ProfileIntegrationTest, ATakenEmailShowsTheServerMessageWhenConfigured) {
    struct Case {
        bool showToast;
        std::size_t toasts;
    };
    // The same refusal is run with the toast switched on and then off; only the number of toasts
    // and the look at the end may differ.
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.showToast);
        if (!Scene()) {
            Start();
        }
        Open("Account");
        // The setting belongs to the open scene, so it is changed after Open and before the field
        // sends anything.
        Scene()->settings.showEmailErrorToast = c.showToast;
        // Only the growth from here on is compared, so toast lines that remain from the first case
        // do not count for the second: one before and one after gives 0.
        const auto before = Count(player, "Profile toast: This e-mail address is already in use");
        auto& email = *Account()->emailField;
        ASSERT_TRUE(email.Editable());
        // Sixty backspaces clear the loaded address, which must not be longer than that for the
        // new one to stand alone.
        Type(email, std::string(60, '\b') + "ada@example.invalid");
        ASSERT_TRUE(RunUntil([&] { return email.Look() == FieldLook::Error; }));
        // A toast that should stay away gets a few frames to appear before it is counted.
        loop.RunFrames(3);
        EXPECT_EQ(
            Count(player, "Profile toast: This e-mail address is already in use (error)") - before,
            c.toasts);
        if (c.showToast) {
            // The field returns to the neutral look once the toast has hidden.
            ASSERT_TRUE(RunUntil([&] { return !Scene()->toastMessage->IsShowing(); }, 10));
            EXPECT_EQ(email.Look(), FieldLook::Neutral);
        } else {
            // Without a toast there is no hiding to bring the neutral look back, so the error look
            // stays.
            EXPECT_EQ(email.Look(), FieldLook::Error);
        }
        // A refused address is a normal answer and must not be logged as an error. The typed
        // address may not appear in any line, and here the request and result lines are included.
        for (const auto& line : logs) {
            EXPECT_FALSE(line.rfind("Error", 0) == 0 &&
                         line.find("already in use") != std::string::npos)
                << line;
            EXPECT_EQ(line.find("ada@example.invalid"), std::string::npos) << line;
        }
        // The next case opens a new overlay, so this one has to be gone completely first.
        Scene()->CloseScene();
        ASSERT_TRUE(RunUntil([] { return Scene() == nullptr; }));
    }
}

TEST_F(ProfileIntegrationTest, FailedUpdatesOnlyWarnAndAWrongPasswordReachesTheToast) {
    Start();
    Open("2");
    EXPECT_EQ(Scene()->StartView(), ViewType::Account);
    EXPECT_EQ(Scene()->viewsManager->Displayed()->type, ViewType::Account);
    auto& city = AddField(UpdateType::City);
    // Switched only after the tab has loaded, so the loading works and just the update fails.
    sim.Scenario("profile-update-fails");
    Type(city, "Bonn");
    ASSERT_TRUE(RunUntil([&] { return CountLogs("Failed to update -> City, error: ") == 1; }))
        << ::testing::PrintToString(logs);
    // A failed request says nothing about the value, so the field returns to neutral and does not
    // show the error look.
    EXPECT_EQ(city.Look(), FieldLook::Neutral);
    // The password change below needs a normal answer from the emulator, so the failing scenario
    // ends here.
    sim.Scenario("default");

    auto& view = *Account();
    view.passwordCurrentField->Select();
    view.passwordCurrentField->InputField()->SimulateTyping("wrong-one");
    // With only the current password typed the button must stay disabled. It is enabled below,
    // once the new password and its repetition are filled in and match.
    EXPECT_TRUE(view.submitButton->Disabled());
    view.passwordNewField->Select();
    view.passwordNewField->InputField()->SimulateTyping("next-1");
    view.passwordRepeatField->Select();
    view.passwordRepeatField->InputField()->SimulateTyping("next-1\n");
    EXPECT_FALSE(view.submitButton->Disabled());
    // Calls the handler directly; the two checks of the button before it cover whether a tap would
    // be possible.
    view.OnTapSubmitPassword();
    ASSERT_TRUE(RunUntil([&] {
        return Count(player, "Profile toast: Current password is wrong (error)") == 1;
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(view.passwordNewField->Look(), FieldLook::Error);
    // The log line carries 200 although the password was refused, so that code alone does not mean
    // success. The toast and the error look come from the content of the answer.
    EXPECT_EQ(CountLogs("Password updated: 200"), 1U);
    // Neither the current nor the new password may appear in any line, the request and result
    // lines included.
    for (const auto& line : logs) {
        EXPECT_EQ(line.find("wrong-one"), std::string::npos) << line;
        EXPECT_EQ(line.find("next-1"), std::string::npos) << line;
    }
    ExpectNoSecretInOutput();
}

TEST_F(ProfileIntegrationTest,
       ThePersonalTabStartsFilledAndSavesTheCityAndThePickedBirthdayAndGender) {
    Start();
    Open("Personal");
    // Open waits only for the account tab's data, so the personal tab needs a wait of its own
    // before its fields are read.
    ASSERT_TRUE(RunUntil([&] { return Personal() && Personal()->Data().has_value(); }));
    auto& personal = *Personal();
    EXPECT_EQ(personal.phoneField->codeField->Text(), "+49");
    EXPECT_EQ(personal.phoneField->numberField->Text(), "1701234567");
    EXPECT_EQ(personal.genderField->Selected(), ProfileV2::Gender::Male);
    EXPECT_EQ(personal.birthDateField->birthdateTxt->Text(), "05-03-1990");

    Type(*personal.cityField, "Berlin");
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Profile field City: saved") == 1; }))
        << ::testing::PrintToString(player);
    // The view's own copy of the data must take over the saved value, not just the text in the
    // field.
    EXPECT_EQ(personal.Data()->Data.City, "Berlin");

    personal.birthDateField->OpenPopupLayer();
    const std::string picker(ProfileV2::DatePickerLayer::Address);
    auto* scenes = core::scenes::ScenesManager::Running();
    // The handle can be found before the popup is active, so its controller is only used after
    // activation.
    ASSERT_TRUE(RunUntil([&] {
        const auto* handle = scenes->FindSceneHandle(picker);
        return handle && handle->IsActivated();
    }));
    auto* layer =
        dynamic_cast<ProfileV2::DatePickerLayer*>(scenes->FindSceneHandle(picker)->Controller());
    ASSERT_NE(layer, nullptr);
    // One step up takes the month from 3 to 4 while day and year stay, so 05-03-1990 becomes
    // 05-04-1990.
    layer->monthEntry->increaseBtn->Clicked.Raise();
    layer->confirmBtn->Clicked.Raise();
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Profile field Birthday: saved") == 1; }))
        << ::testing::PrintToString(player);
    // The emulator stores the three fields of the one request as day-month-year.
    EXPECT_EQ(personal.Data()->Data.Birthday, "05-04-1990");
    EXPECT_EQ(personal.birthDateField->birthdateTxt->Text(), "05-04-1990");
    // The city made the first request and the birthday the second. Sending day, month and year one
    // by one would give four.
    EXPECT_EQ(CountRequests("/user/profile/personal/update"), 2U);

    personal.genderField->OpenPopupLayer();
    const std::string genders(ProfileV2::SelectGenderLayer::Address);
    ASSERT_TRUE(RunUntil([&] {
        const auto* handle = scenes->FindSceneHandle(genders);
        return handle && handle->IsActivated();
    }));
    auto* genderLayer =
        dynamic_cast<ProfileV2::SelectGenderLayer*>(scenes->FindSceneHandle(genders)->Controller());
    ASSERT_NE(genderLayer, nullptr);
    // The field starts as male, so picking the second entry is a real change that has to be saved.
    genderLayer->OnGenderClicked(*genderLayer->Items()[1]);
    genderLayer->confirmBtn->Clicked.Raise();
    ASSERT_TRUE(RunUntil([&] { return Count(player, "Profile field Gender: saved") == 1; }))
        << ::testing::PrintToString(player);
    EXPECT_EQ(personal.Data()->Data.Gender, "female");
    // Both the loaded birthday and the one stored after the save must have been read without a
    // format complaint.
    EXPECT_EQ(Count(logs, "Wrong date format"), 0U);
    ExpectNoSecretInOutput();
}

}  // namespace
}  // namespace profileintegration
