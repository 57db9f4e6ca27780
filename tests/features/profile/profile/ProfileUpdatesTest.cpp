// UpdateManager and the account tab against answers the test gives: what each outcome does
// (answer, refusal, failure, an answer without personal data, a dropped duplicate), the order
// of event and look, and the password form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/profile/profile/AccountView.h"
#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/UpdateManager.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/InputField.h"
#include "ui/DefaultButton.h"

namespace profileupdates {
namespace {

namespace ProfileV2 = features::profile::ProfileV2;
using platform::engine::Object;
using platform::engine::Ref;
using ProfileV2::FieldLook;
using ProfileV2::ProfileTextField;
using ProfileV2::UpdateManager;
using ProfileV2::UpdateType;
using ProfileV2::ViewType;
namespace json = foundation::json;

// Plays the server for UpdateManager and for an AccountView built by hand. A field edit or a
// direct call puts a request in pending, where it waits until the test calls AnswerJson; a few
// frames later the result arrives as an OnFieldUpdated event, a look on the field, a log line or a
// mix of these. The fixture records the events, and Count searches the log lines. UpdateManager is
// static, so every test sets it up in the constructor and clears it in the destructor. Saved is
// the accepted answer, used for several field types because its city does not matter to them.
constexpr const char* Saved = R"({"status": 200, "personalData": {"data": {"city": "Bonn"}}})";

class ProfileUpdatesTest : public apitest::ApiTest {
protected:
    ProfileUpdatesTest() {
        foundation::LogSettings settings;
        settings.tags = {"mapi", "profile"};
        foundation::Log::SetLogSettings(settings);
        // The log is part of what is tested: Count looks for profile messages, and
        // EachOutcomeOfAFieldUpdate has to tell the "[mapi]" lines from the rest.
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"profile"}});
        auto& object = Scene().CreateObject("AccountView");
        Object::Create("Holder", &object);
        view = &object.AddComponent<ProfileV2::AccountView>();
        view->type = ViewType::Account;
        // The password fields are made without realtimeSave, so ending an edit in them raises no
        // save; their texts leave only together through OnTapSubmitPassword.
        view->passwordCurrentField =
            Ref<ProfileTextField>(Field("Current", UpdateType::Password, false));
        view->passwordNewField = Ref<ProfileTextField>(Field("New", UpdateType::Password, false));
        view->passwordRepeatField =
            Ref<ProfileTextField>(Field("Repeat", UpdateType::Password, false));
        view->submitButton = Ref<ui::DefaultButton>(
            Object::Create("Submit", &object).AddComponent<ui::DefaultButton>());
        loop.RunFrame();
        view->Initialize(ProfileV2::ViewTransitionData{});
        UpdateManager::Initialize();
        _updated = UpdateManager::OnFieldUpdated().SubscribeScoped(
            [this](bool success, UpdateType type, ViewType tab, const ProfileV2::DataResponse&) {
                updates.push_back(std::string(success ? "ok " : "failed ") +
                                  std::string(ProfileV2::UpdateTypeName(type)) + " " +
                                  std::string(ProfileV2::ViewTypeName(tab)));
                // Reads the look while the event is being raised. Reading it after the frames
                // would show only the final look and hide the order of the two.
                looksAtEvent.push_back(UpdateManager::LastUpdatedField()->Look());
            });
    }
    ~ProfileUpdatesTest() override {
        // Must come before DestroyAll: LastUpdatedField refers to a field in the scene, so the
        // manager lets go while the objects still exist.
        UpdateManager::Clear();
        loop.Scenes().DestroyAll();
    }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // Builds a field with its own input child and sets its members before a frame runs. The parent
    // is the tab's object, which is why the constructor assigns view before it calls this.
    ProfileTextField& Field(const char* name, UpdateType type, bool realtimeSave = true) {
        auto& object = Object::Create(name, view ? &view->GetObject() : nullptr);
        auto& input = Object::Create("Input", &object).AddComponent<platform::ui::InputField>();
        auto& field = object.AddComponent<ProfileTextField>();
        field.targetUpdate = type;
        field.realtimeSave = realtimeSave;
        field.inputField = Ref<platform::ui::InputField>(input);
        return field;
    }
    ProfileTextField& Loaded(UpdateType type) {
        auto& field = Field("Field", type);
        loop.RunFrame();
        // Loads an empty baseline as editable, so whatever is typed afterwards counts as a change
        // and is saved on the newline.
        field.UpdateField(*view, "", true);
        return field;
    }
    static void Type(ProfileTextField& field, const std::string& keys) {
        field.Select();
        // In a helper, ASSERT leaves only the helper; the calling test goes on and has to check
        // the effect itself.
        ASSERT_TRUE(field.InputField()->SimulateTyping(keys));
    }
    // Counts lines, not hits: a line that holds the text twice adds one.
    std::size_t Count(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& line : lines) {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    ProfileV2::AccountView* view = nullptr;
    std::vector<std::string> updates;
    std::vector<FieldLook> looksAtEvent;

private:
    platform::engine::Subscription _updated;
};

TEST_F(ProfileUpdatesTest, EachOutcomeOfAFieldUpdate) {
    struct Case {
        const char* name;
        UpdateType type;
        int status;
        std::string body;
        std::vector<std::string> updates;
        FieldLook look;
        std::string logged;
    };
    // A refusal comes with status 200 and an error list, and it still raises the event, with
    // success false. An answer without personal data and a server failure raise no event and leave
    // the look Neutral; they can be seen only in the log. A gender that is saved raises the event
    // but gets no Valid look.
    const std::vector<Case> cases = {
        {"saved",
         UpdateType::City,
         200,
         Saved,
         {"ok City Account"},
         FieldLook::Valid,
         "Field City update success: "},
        {"refused",
         UpdateType::Zip,
         200,
         R"({"status": 200, "personalData": {"errors": [{"code": 3, "message": "Digits only"}]}})",
         {"failed Zip Account"},
         FieldLook::Error,
         "Field Zip update failed: Digits only"},
        {"a gender keeps its look",
         UpdateType::Gender,
         200,
         Saved,
         {"ok Gender Account"},
         FieldLook::Neutral,
         "Field Gender update success: "},
        {"no personal data",
         UpdateType::City,
         200,
         R"({"status": 200})",
         {},
         FieldLook::Neutral,
         "Failed to update -> City, error: the answer holds no personal data"},
        {"server failure",
         UpdateType::State,
         500,
         R"({"status": 500, "errors": [{"code": 500, "message": "Internal"}]})",
         {},
         FieldLook::Neutral,
         "Failed to update -> State, error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        updates.clear();
        looksAtEvent.clear();
        // The log grows over all cases, so the check is for exactly one new line and not for a
        // total.
        const auto before = Count(c.logged);
        auto& field = Loaded(c.type);
        // The newline ends the edit, and that alone must lead to the request; the test does not
        // call UpdateManager itself.
        Type(field, "x1\n");
        // ASSERT, because AnswerJson below needs a request to answer.
        ASSERT_EQ(pending.size(), 1U);
        AnswerJson(c.body, c.status);
        loop.RunFrames(3);
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(field.Look(), c.look);
        EXPECT_EQ(Count(c.logged), before + 1);
        // The tab refreshes from the event before the look changes.
        for (auto look : looksAtEvent) {
            // Cases without an event leave the list empty and skip this check; for them the
            // comparison of updates above does the work.
            EXPECT_EQ(look, FieldLook::Neutral);
        }
    }
    // Only the request log shows the bodies (as the request framework masks them).
    for (const auto& line : lines) {
        // rfind with position 0 looks only at the start of the line, so this means "does not begin
        // with [mapi]". The typed "x1" may not appear in such a line.
        if (line.rfind("[mapi] ", 0) != 0) {
            EXPECT_EQ(line.find("x1"), std::string::npos) << line;
        }
    }
}

TEST_F(ProfileUpdatesTest, ADroppedDuplicateChangesNothing) {
    int starts = 0;
    int finishes = 0;
    int successes = 0;
    std::vector<std::string> failures;
    auto s1 = UpdateManager::OnStartUpdating().SubscribeScoped([&] { ++starts; });
    auto s2 = UpdateManager::OnFinishUpdating().SubscribeScoped([&] { ++finishes; });
    // Both passes run before the first frame and are not awaited, so the second pair meets the
    // first while that is still open.
    for (int i = 0; i < 2; ++i) {
        UpdateManager::SendUpdatePersonalDataRequest(UpdateType::City, "Bonn", [&](const auto&) {
            ++successes;
        }).Forget();
        UpdateManager::SendUserUploadAvatarRequest(
            "aGVsbG8=", [&](const std::string&) { ++successes; },
            [&](const std::string& message) { failures.push_back(message); })
            .Forget();
    }
    loop.RunFrames(3);
    EXPECT_EQ(pending.size(), 2U);
    // Four calls start. The two of the second pass are dropped and finish at once, the two of the
    // first still wait, which gives 4 starts, 2 finishes and 2 pending.
    EXPECT_EQ((std::pair{starts, finishes}), (std::pair{4, 2}));
    EXPECT_EQ(successes, 0);
    // The order matters: the city update needs the answer with personal data, since it would
    // otherwise be logged as failed. The avatar upload succeeds with the status alone.
    AnswerJson(Saved);
    AnswerJson(R"({"status": 200})");
    loop.RunFrames(3);
    // One success for each request that was really sent. The dropped ones call neither callback
    // and log no failure.
    EXPECT_EQ(successes, 2);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Count("Failed to update"), 0U);
}

TEST_F(ProfileUpdatesTest, ABirthdayWithoutDateSendsNothing) {
    auto& field = Loaded(UpdateType::Birthday);
    // Called directly, because a field loaded with empty text has no date to send. The call must
    // stop before a request is made and leave one log line.
    UpdateManager::UpdateProfile(field, *view);
    loop.RunFrames(2);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Count("Birthday update failed: Date is null"), 1U);
}

TEST_F(ProfileUpdatesTest, TheSubmitButtonNeedsAllThreePasswords) {
    struct Case {
        const char* current;
        const char* next;
        const char* repeat;
        bool disabled;
    };
    // The button asks only whether all three are filled. New "b" with repeat "c" enables it just
    // as "b" with "b" does; the form sends the pair and leaves the comparison to the answer.
    const std::vector<Case> cases = {
        {"", "", "", true},   {"a", "b", "", true},   {"a", "", "c", true},
        {"", "b", "c", true}, {"a", "b", "c", false}, {"a", "b", "b", false},
    };
    view->UpdateView(ProfileV2::DataResponse{});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + "|" + c.next + "|" + c.repeat);
        // SetText and not SetTextWithoutNotify: the button follows the fields' change notices.
        // Each case sets all three, because texts of the case before remain.
        view->passwordCurrentField->InputField()->SetText(c.current);
        view->passwordNewField->InputField()->SetText(c.next);
        view->passwordRepeatField->InputField()->SetText(c.repeat);
        EXPECT_EQ(view->submitButton->Disabled(), c.disabled);
        // Calls the handler past the button, so a tap with an empty field must be stopped by the
        // handler as well and send nothing.
        view->OnTapSubmitPassword();
        loop.RunFrames(2);
        EXPECT_EQ(pending.size(), c.disabled ? 0U : 1U);
        if (!pending.empty()) {
            // Answering empties pending again, otherwise the next enabled case would not find
            // exactly one request.
            AnswerJson(R"({"status": 200, "updatePassword": {"errors": [{"message": "No"}]}})");
            loop.RunFrames(2);
        }
    }
    // Clearing one field after all three greys the button again; a refresh empties them.
    view->passwordNewField->InputField()->SetText("");
    EXPECT_TRUE(view->submitButton->Disabled());
    view->UpdateView(ProfileV2::DataResponse{});
    EXPECT_EQ(view->CurrentPassword(), "");
    EXPECT_TRUE(view->submitButton->Disabled());
}

TEST_F(ProfileUpdatesTest, ThePasswordAnswerGivesTheFieldsTheirLook) {
    struct Case {
        const char* name;
        std::string answer;
        FieldLook look;
        std::size_t undefined;
    };
    // A verdict needs exactly one list with entries: successes alone give Valid, errors alone give
    // Error. An empty errors list counts like none, as the first case shows. With both or neither
    // the look stays Neutral and one "Undefined password error" line is logged.
    const std::vector<Case> cases = {
        {"success", R"({"successes": [{"message": "Changed"}], "errors": []})", FieldLook::Valid,
         0},
        {"error", R"({"errors": [{"message": "Wrong"}]})", FieldLook::Error, 0},
        {"both lists", R"({"errors": [{"message": "a"}], "successes": [{"message": "b"}]})",
         FieldLook::Neutral, 1},
        {"neither list", R"({})", FieldLook::Neutral, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->UpdateView(ProfileV2::DataResponse{});
        // The same three fields serve all cases, so the current one is put back to its default
        // look first.
        view->passwordCurrentField->SetDefaultAppearance();
        view->passwordCurrentField->InputField()->SetText("old-pass");
        view->passwordNewField->InputField()->SetText("new-pass");
        view->passwordRepeatField->InputField()->SetText("new-pass");
        const auto before = Count("Undefined password error");
        view->OnTapSubmitPassword();
        loop.RunFrames(2);
        const auto body = json::Value::Parse(sent.back().body);
        EXPECT_EQ(body["newPasswordRepeat"].AsString(), "new-pass");
        AnswerJson(R"({"status": 200, "updatePassword": )" + c.answer + "}");
        loop.RunFrames(3);
        EXPECT_EQ(view->passwordCurrentField->Look(), c.look);
        EXPECT_EQ(view->passwordRepeatField->Look(), c.look);
        EXPECT_EQ(Count("Undefined password error") - before, c.undefined);
    }
    // The full line with both flags True belongs to the "both lists" case; "neither list" logs the
    // same opening with other flags and so does not match.
    EXPECT_EQ(Count("Undefined password error: hasSuccess: True, hasError: True"), 1U);
    // Written for all four cases, since the line reports the status of the answer and not whether
    // the password was accepted.
    EXPECT_EQ(Count("Password updated: 200"), 4U);
    // Stricter than for the other fields: the passwords may not appear in the request log either.
    EXPECT_EQ(Count("old-pass"), 0U);
    EXPECT_EQ(Count("new-pass"), 0U);
}

TEST(AccountViewText, TheLinkedAccountNamesTheProvider) {
    struct Case {
        bool groupEdition;
        bool facebook;
        const char* text;
    };
    // groupEdition is decided first and makes the facebook flag irrelevant, so the first two cases
    // give the same text. Only without it does the flag choose between the two other providers.
    for (const Case c :
         {Case{true, true, "Kalvo, Single Sign-On"}, Case{true, false, "Kalvo, Single Sign-On"},
          Case{false, true, "Facebook, Single Sign-On"},
          Case{false, false, "Google, Single Sign-On"}}) {
        EXPECT_EQ(ProfileV2::AccountView::LinkedAccountText(c.groupEdition, c.facebook), c.text);
    }
}

}  // namespace
}  // namespace profileupdates
