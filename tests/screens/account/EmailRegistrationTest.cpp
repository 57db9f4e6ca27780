// The e-mail registration: the form's checks as one table of inputs and their first failing
// slug, the e-mail pattern, the bonus with and without "ExtraChips" through the sign-up layer
// and the form, and the error line's fades on the manual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/scenes/ScenesFixture.h"
#include "foundation/SceneParameter.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/account/EmailRegistrationContent.h"
#include "screens/account/EmailRegistrationScene.h"
#include "screens/account/ErrorInputField.h"
#include "screens/account/RegistrationCheck.h"
#include "screens/account/SSOLayerScene.h"
#include "ui/LocalizedText.h"

namespace emailregistration {
namespace {

using screens::account::EmailRegistrationScene;
using screens::account::ErrorInputField;
using screens::account::FirstFailedCheck;
using screens::account::MatchesEmailPattern;
using screens::account::RegistrationField;
using screens::account::RegistrationInput;
using screens::account::SSOLayerScene;

// One row of the check table. An empty field means the input passes, and slug is then not
// compared.
struct CheckCase {
    const char* about;
    RegistrationInput input;
    bool strong;
    std::optional<RegistrationField> field;
    const char* slug;
};

// Passes every check, the strong password rules included, so a case that changes one member can
// fail only through that member.
const RegistrationInput Good{.username = "adal",
                             .email = "Ada.Lovelace@Example.com",
                             .password = "Secret12",
                             .passwordRepeated = "Secret12"};

// Copies Good and replaces the one member the pointer names; Good itself stays as it is for the
// other cases.
RegistrationInput With(std::string RegistrationInput::*member, std::string value) {
    RegistrationInput input = Good;
    input.*member = std::move(value);
    return input;
}

TEST(RegistrationCheckTest, TheFirstFailingCheckNamesItsFieldAndSlug) {
    using enum RegistrationField;
    using R = RegistrationInput;
    // Every field is empty here, so the expected user name error also fixes which check comes
    // first.
    const RegistrationInput empty{};
    // The rows sit on both sides of each limit. A user name of 3 characters fails and 4 pass. The
    // password "p" is accepted when strong is false and refused when it is true; "Secret1" has 7
    // characters and fails, while "Secret12" has 8 and passes. The repeat must match exactly:
    // "secret12" differs from "Secret12" only by case and is refused.
    const CheckCase cases[] = {
        {"all empty: the user name first", empty, false, Username,
         "emailregister.new_registration_error_username"},
        {"3 characters", With(&R::username, "ada"), false, Username,
         "emailregister.alert_register_username_another"},
        {"4 characters pass", With(&R::username, "adal"), false, std::nullopt, ""},
        {"e-mail empty", With(&R::email, ""), false, Email,
         "emailregister.new_registration_error_email"},
        {"upper case is checked lower-cased", With(&R::email, "ADA@X.COM"), false, std::nullopt,
         ""},
        {"double dot", With(&R::email, "a..b@x.com"), false, Email,
         "emailregister.new_registration_error_email"},
        {"no domain dot", With(&R::email, "a@x"), false, Email,
         "emailregister.new_registration_error_email"},
        {"password empty", With(&R::password, ""), false, Password,
         "emailregister.new_registration_error_password"},
        {"weak password outside the strong edition",
         R{.username = "adal", .email = "a@x.com", .password = "p", .passwordRepeated = "p"}, false,
         std::nullopt, ""},
        {"weak password in the strong edition",
         R{.username = "adal", .email = "a@x.com", .password = "p", .passwordRepeated = "p"}, true,
         Password, "emailregister.new_registration_error_password_invalid"},
        {"7 characters in the strong edition",
         R{.username = "adal",
           .email = "a@x.com",
           .password = "Secret1",
           .passwordRepeated = "Secret1"},
         true, Password, "emailregister.new_registration_error_password_invalid"},
        {"no digit in the strong edition",
         R{.username = "adal",
           .email = "a@x.com",
           .password = "Secretly",
           .passwordRepeated = "Secretly"},
         true, Password, "emailregister.new_registration_error_password_invalid"},
        {"no upper case in the strong edition",
         R{.username = "adal",
           .email = "a@x.com",
           .password = "secret12",
           .passwordRepeated = "secret12"},
         true, Password, "emailregister.new_registration_error_password_invalid"},
        {"8 with upper, lower and digit pass the strong edition", Good, true, std::nullopt, ""},
        {"repeat empty", With(&R::passwordRepeated, ""), false, PasswordRepeated,
         "emailregister.new_registration_error_password"},
        {"mismatch by case", With(&R::passwordRepeated, "secret12"), false, PasswordRepeated,
         "emailregister.new_registration_error_password_no_match"},
    };
    for (const auto& c : cases) {
        const auto failed = FirstFailedCheck(c.input, c.strong);
        // Stops the test on a mismatch, because the lines below dereference c.field whenever a
        // check failed.
        ASSERT_EQ(failed.has_value(), c.field.has_value()) << c.about;
        if (failed) {
            EXPECT_EQ(failed->field, *c.field) << c.about;
            EXPECT_EQ(failed->slug, c.slug) << c.about;
        }
    }
}

TEST(RegistrationCheckTest, TheEmailPatternMatchesTheWholeText) {
    const std::tuple<const char*, bool> cases[] = {
        {"a@x.com", true},
        {"first.last@mail.example.co", true},
        {"o'neil+tag{x}`~@x-y.de", true},
        {"a@x", false},
        {".a@x.com", false},
        {"a.@x.com", false},
        {"a..b@x.com", false},
        {"a@-x.com", false},
        {"a@x-.com", false},
        {"a@x..com", false},
        {"a@x.com.", false},
        {"a@b@x.com", false},
        {"A@x.com", false},
        {"a b@x.com", false},
        {"@x.com", false},
    };
    for (const auto& [email, matches] : cases) {
        EXPECT_EQ(MatchesEmailPattern(email), matches) << email;
    }
}

// Opens the real scenes through the manager, so these tests cover the wiring between parameter,
// form and labels that the plain check tests above leave out.
class EmailRegistrationTest : public scenestest::ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        screens::account::RegisterEmailRegistrationContent({"skin"});
        UseContent({});
        Start();
        log.Take();
    }
    void TearDown() override {
        // The registered scenes are global and would otherwise remain for later tests, so each
        // address is removed, the pending one included although no test here opens it.
        for (const char* address :
             {"singlesignonlayer/ssolayer", "emailregistration/scenes/emailregistration",
              "emailregistration/scenes/emailregistrationpending"}) {
            platform::content::BuiltInContent::Remove(address,
                                                      platform::content::ResourceType::Scene);
        }
        ScenesTest::TearDown();
    }

    // Waits for a scene and returns its controller, but does not open it. That lets it pick up a
    // scene another scene opened, such as the form after a tap on the sign-up layer. The result is
    // null if the scene has no handle or the controller is of another type.
    template <class Controller>
    Controller* Shown(std::string_view address) {
        Until([&] {
            const auto* handle = manager->FindSceneHandle(std::string(address));
            return handle && handle->IsActivated();
        });
        const auto* handle = manager->FindSceneHandle(std::string(address));
        return handle ? dynamic_cast<Controller*>(handle->Controller()) : nullptr;
    }
    // No value means the form gets no parameter at all, which is a different input from an
    // explicit 0; the bonus cases cover both.
    EmailRegistrationScene* OpenForm(std::optional<std::int32_t> extra) {
        std::optional<foundation::SceneParameter> parameter;
        if (extra) {
            parameter = foundation::SceneParameter("ExtraChips", *extra);
        }
        manager->ShowOverlayScene(std::string(EmailRegistrationScene::Address), parameter);
        return Shown<EmailRegistrationScene>(EmailRegistrationScene::Address);
    }
    static std::string Bonus(const EmailRegistrationScene& form) {
        return form.bonusLabel.Get()->TextField()->PlainText();
    }
    // Sets the text straight on the input field, without focus or key events.
    static void Type(ErrorInputField& field, const std::string& text) {
        field.inputField.Get()->SetText(text);
    }
};

// extra is the parameter's value, or empty for none; shown is the complete label text with its
// sign and spaces.
struct BonusCase {
    std::optional<std::int32_t> extra;
    const char* shown;
};

// Both tests below run with every value of the suite, so the direct way to the form and the way
// through the layer must show the same bonus.
class RegistrationBonusTest : public EmailRegistrationTest,
                              public testing::WithParamInterface<BonusCase> {};

TEST_P(RegistrationBonusTest, TheFormShowsTheBaseBonusPlusTheExtraChips) {
    auto* form = OpenForm(GetParam().extra);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Bonus(*form), GetParam().shown);
}

TEST_P(RegistrationBonusTest, TheSignUpLayerPassesItsExtraChipsToTheForm) {
    std::optional<foundation::SceneParameter> parameter;
    if (GetParam().extra) {
        parameter = foundation::SceneParameter("ExtraChips", *GetParam().extra);
    }
    // Only the layer receives the parameter. The form is opened by the tap, so a right total there
    // means the layer handed the extra chips on.
    manager->ShowOverlayScene(std::string(SSOLayerScene::Address), parameter);
    auto* layer = Shown<SSOLayerScene>(SSOLayerScene::Address);
    ASSERT_NE(layer, nullptr);
    layer->OnTapEmail();
    auto* form = Shown<EmailRegistrationScene>(EmailRegistrationScene::Address);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Bonus(*form), GetParam().shown);
}

// The base is 1 000 000. A missing parameter and 0 both leave it unchanged, and 500000 raises it
// to 1 500 000.
INSTANTIATE_TEST_SUITE_P(Extra, RegistrationBonusTest,
                         testing::Values(BonusCase{std::nullopt, "+1 000 000"},
                                         BonusCase{0, "+1 000 000"},
                                         BonusCase{500000, "+1 500 000"}));

TEST_F(EmailRegistrationTest, AFailedCheckShowsItsSlugOnItsFieldForTwoSeconds) {
    auto* form = OpenForm(std::nullopt);
    ASSERT_NE(form, nullptr);
    // With a valid user name the e-mail is the first check to fail, since "a@x" has no dot in its
    // domain. The passwords are empty too, but they are checked later and so are not the error
    // reported.
    Type(*form->usernameField.Get(), "adal");
    Type(*form->emailField.Get(), "a@x");
    form->OnTapRegisterButton();
    auto& email = *form->emailField.Get();
    auto& input = *email.inputGroup.Get();
    auto& error = *email.errorGroup.Get();
    // Long enough for the fade-in to end: the error is fully visible and the input fully hidden.
    loop.RunFor(0.3);
    EXPECT_EQ(email.ShownError(), "emailregister.new_registration_error_email");
    EXPECT_DOUBLE_EQ(error.Alpha(), 1);
    EXPECT_DOUBLE_EQ(input.Alpha(), 0);
    EXPECT_EQ(form->usernameField.Get()->ShownError(), "");
    // Now 2.1 s after the tap. The line is still opaque because its two seconds count from the end
    // of the fade-in, not from the tap.
    loop.RunFor(1.8);
    EXPECT_DOUBLE_EQ(error.Alpha(), 1) << "still shown 2 s after the fade-in";
    // At 2.7 s the hold and the fade-out are both over, and the input is back.
    loop.RunFor(0.6);
    EXPECT_EQ(email.ShownError(), "");
    EXPECT_FALSE(error.GetObject().ActiveSelf()) << "a faded line must not cover the input";
    EXPECT_DOUBLE_EQ(input.Alpha(), 1);
}

TEST_F(EmailRegistrationTest, ATapOnTheErrorEndsItAtOnce) {
    auto* form = OpenForm(std::nullopt);
    ASSERT_NE(form, nullptr);
    // Nothing was typed, so the empty user name is the first check to fail.
    form->OnTapRegisterButton();
    auto& username = *form->usernameField.Get();
    // Past the fade-in but well within the two seconds, so it is the tap that ends the error and
    // not the timer.
    loop.RunFor(0.5);
    ASSERT_EQ(username.ShownError(), "emailregister.new_registration_error_username");
    username.OnTapErrorLabel();
    EXPECT_EQ(username.ShownError(), "");
    EXPECT_DOUBLE_EQ(username.inputGroup.Get()->Alpha(), 1);
    EXPECT_FALSE(username.errorGroup.Get()->GetObject().ActiveSelf());
    // Three seconds outlast the whole run of fade-in, hold and fade-out, so any step still
    // scheduled would have changed the alpha by now.
    loop.RunFor(3);
    EXPECT_DOUBLE_EQ(username.inputGroup.Get()->Alpha(), 1) << "the killed fade stays stopped";
}

}  // namespace
}  // namespace emailregistration
