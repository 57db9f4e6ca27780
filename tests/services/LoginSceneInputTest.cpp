// The login popup's own checks before anything is sent: the direct-login hash by its length,
// the password and e-mail checks, the error line with or without its code, the keys that move
// the focus and log in, and the password recovery with its check-mail view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceScenesFixture.h"
#include "foundation/assets/SkinableText.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "screens/account/LoginFeature.h"

namespace servicescenes {
namespace {

using platform::input::Input;
using platform::input::Key;
using screens::account::LoginScene;

const std::string kLogin(LoginScene::Address);

class LoginSceneInputTest : public ServiceScenesTest {
protected:
    void SetUp() override {
        ServiceScenesTest::SetUp();
        StartSession();
        auto& feature =
            Object::Create("login", root).AddComponent<screens::account::Login::Feature>();
        feature.featureName = "login";
        scenes->ShowPopupScene(kLogin);
        ASSERT_TRUE(UntilShown(kLogin));
    }
    void TearDown() override {
        Input::Reset();
        ServiceScenesTest::TearDown();
    }
    Object& WindowPart(const std::string& path) const { return Part(kLogin, "Window/" + path); }
    void Tap(const std::string& button) const {
        WindowPart(button).GetComponent<platform::ui::Button>()->OnClick.Raise();
    }
    platform::ui::InputField& Field(const std::string& path) const {
        return *WindowPart(path).GetComponent<platform::ui::InputField>();
    }
    std::string ErrorText() const {
        return WindowPart("ErrorText").GetComponent<foundation::SkinableText>()->GetText();
    }
    // Holds the key for one frame, then lets it go for one.
    void Press(Key key) {
        Input::SetKey(key, true);
        loop.RunFrame();
        Input::SetKey(key, false);
        loop.RunFrame();
    }
    // The path of the call sent since `before`; empty when none.
    std::string SentSince(std::size_t before) {
        loop.RunFrames(3);
        return sent.size() > before ? sent.back().url.substr(kApiUrl.size()) : std::string();
    }
};

TEST_F(LoginSceneInputTest, TheFieldsDecideBetweenHashEmailLoginAndAnError) {
    const std::string hash40(40, 'a');
    struct Case {
        const char* label;
        std::string email;
        std::string password;
        // The call sent; empty: none, the error shown instead.
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"40 characters, no password", hash40, "", "userLogin", ""},
        {"39 characters", std::string(39, 'a'), "", "", "###login.alert_reg_complete_form###"},
        {"41 characters", std::string(41, 'a'), "", "", "###login.alert_reg_complete_form###"},
        {"40 with an @", std::string(39, 'a') + "@", "", "", "###login.alert_reg_complete_form###"},
        {"40 with a password", hash40, "pw", "", "###login.alert_email_invalid###"},
        {"no e-mail", "", "pw", "", "###login.alert_reg_complete_form###"},
        {"two before the @", "ab@c.d", "pw", "login", ""},
        {"a dot anywhere", "a.b@cd", "pw", "login", ""},
        {"one before the @", "a@b.cd", "pw", "", "###login.alert_email_invalid###"},
        {"no dot", "ab@cd", "pw", "", "###login.alert_email_invalid###"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Field("LoginForm/EmailInput").SetText(c.email);
        Field("LoginForm/PasswordInput").SetText(c.password);
        const auto before = sent.size();
        Tap("LoginForm/LoginButton");
        EXPECT_EQ(SentSince(before), c.path);
        EXPECT_EQ(ErrorText(), c.error);
        while (!pending.empty()) {
            Answer(ErrorAnswer(7));
        }
    }
    ExpectNotLogged(hash40);
}

TEST_F(LoginSceneInputTest, ARefusedEmailLoginShowsNoCodeAndHidesTheSpinner) {
    Field("LoginForm/EmailInput").SetText("ada@example.invalid");
    Field("LoginForm/PasswordInput").SetText("wrong-pass");
    Tap("LoginForm/LoginButton");
    EXPECT_TRUE(WindowPart("Spinner").ActiveSelf());
    EXPECT_EQ(Pending().first, "login");
    Answer(ErrorAnswer(100));
    EXPECT_FALSE(WindowPart("Spinner").ActiveSelf());
    EXPECT_EQ(ErrorText(), "###login.alert_login_wrong_pass###");
    ExpectNotLogged("wrong-pass");
}

TEST_F(LoginSceneInputTest, TheKeysMoveTheFocusAndLogIn) {
    auto& email = Field("LoginForm/EmailInput");
    auto& password = Field("LoginForm/PasswordInput");
    Press(Key::DownArrow);
    EXPECT_TRUE(password.IsFocused());
    Press(Key::UpArrow);
    EXPECT_TRUE(email.IsFocused());
    Press(Key::Tab);
    EXPECT_TRUE(password.IsFocused());
    Press(Key::Tab);
    EXPECT_TRUE(email.IsFocused());

    email.SetText("ada@example.invalid");
    password.SetText("secret-pass");
    for (const Key key : {Key::Return, Key::KeypadEnter}) {
        const auto before = sent.size();
        Input::SetKey(key, true);
        loop.RunFrames(5);  // held: one login only
        Input::SetKey(key, false);
        EXPECT_EQ(SentSince(before), "login");
        EXPECT_EQ(sent.size(), before + 1);
        Answer(ErrorAnswer(7));
        password.SetText("secret-pass");
    }
}

TEST_F(LoginSceneInputTest, PasswordRecoveryChecksTheAddressAndShowsTheCheckMailView) {
    Tap("LoginForm/ForgotPasswordButton");
    ASSERT_TRUE(WindowPart("ForgotPasswordView").ActiveSelf());
    auto& recovery = Field("ForgotPasswordView/RecoveryEmailInput");

    Field("LoginForm/EmailInput").SetText("   ");
    Tap("ForgotPasswordView/CopyMailButton");
    EXPECT_EQ(recovery.GetText(), "");
    Tap("ForgotPasswordView/SendButton");
    EXPECT_EQ(ErrorText(), "###login.alert_reg_complete_form###");
    EXPECT_TRUE(sent.empty());

    Field("LoginForm/EmailInput").SetText("ada@example.invalid");
    Tap("ForgotPasswordView/CopyMailButton");
    EXPECT_EQ(recovery.GetText(), "ada@example.invalid");
    Tap("ForgotPasswordView/SendButton");
    auto [path, body] = Pending();
    EXPECT_EQ(path, "forgotPassword");
    EXPECT_EQ(body["email"].AsString(), "ada@example.invalid");
    Answer(ErrorAnswer(220));
    EXPECT_EQ(ErrorText(), "###login.alert_forgot_email_not_known###");
    EXPECT_FALSE(WindowPart("Spinner").ActiveSelf());
    EXPECT_FALSE(WindowPart("CheckMailView").ActiveSelf());

    Tap("ForgotPasswordView/SendButton");
    EXPECT_EQ(Pending().first, "forgotPassword");
    Answer(R"({"status":200,"r":{}})");
    EXPECT_TRUE(WindowPart("CheckMailView").ActiveSelf());
    EXPECT_FALSE(WindowPart("ForgotPasswordView").ActiveSelf());
    EXPECT_EQ(recovery.GetText(), "");
    Tap("CheckMailView/BackButton");
    EXPECT_FALSE(WindowPart("CheckMailView").ActiveSelf());
}

// The e-mail field itself keeps one "@" only, so a second one reaches the check only from
// elsewhere.
TEST_F(LoginSceneInputTest, ASecondAtFailsTheMailCheckAndAnErrorCarriesItsCodeUnlessMinusOne) {
    auto* scene = dynamic_cast<LoginScene*>(scenes->FindSceneHandle(kLogin)->Controller());
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->ValidateMail("ab@c@d.e"));
    EXPECT_EQ(ErrorText(), "###login.alert_email_invalid###");
    EXPECT_TRUE(scene->ValidateMail("ab@c.de"));
    scene->SetError("alert_login_failed", 422);
    EXPECT_EQ(ErrorText(), "###login.alert_login_failed###\nCode: 422");
    scene->SetError("alert_login_failed", -1);
    EXPECT_EQ(ErrorText(), "###login.alert_login_failed###");
}

}  // namespace
}  // namespace servicescenes
