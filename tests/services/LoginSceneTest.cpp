// The login popup on its compiled-in scene: the guest button and the reload on close by the
// scene parameters, the guest start, the e-mail login through the session with its success
// and its refusals, the provider buttons' logins, and a missing reload hook.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceScenesFixture.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace servicescenes {
namespace {

using core::scenes::SceneParameter;
using screens::account::LoginScene;

const std::string kLoginSceneTestLogin(LoginScene::Address);

// A provider whose sign-in succeeds at once with its token data.
class SignedInProvider final : public core::app::ISingleSignOnProvider {
public:
    explicit SignedInProvider(core::app::SignInProviderKind kind) : _kind(kind) {}
    core::app::SignInProviderKind Kind() const override { return _kind; }
    void SignIn(std::function<void(const core::app::LoginData&)> onSignedIn) override {
        ++signIns;
        onSignedIn({{"token", "provider-token-0042"}});
    }
    int signIns = 0;

private:
    core::app::SignInProviderKind _kind;
};

class LoginSceneTest : public ServiceScenesTest {
protected:
    void Open(const std::vector<std::string>& parameters) {
        std::optional<SceneParameter> bag;
        for (const auto& key : parameters) {
            if (!bag) {
                bag.emplace();
            }
            bag->Add(key, true);
        }
        scenes->ShowPopupScene(kLoginSceneTestLogin, bag);
        ASSERT_TRUE(UntilShown(kLoginSceneTestLogin));
    }
    Object& WindowPart(const std::string& path) const {
        return Part(kLoginSceneTestLogin, "Window/" + path);
    }
    void Tap(const std::string& button) const {
        WindowPart(button).GetComponent<platform::ui::Button>()->OnClick.Raise();
    }
    platform::ui::InputField& Field(const std::string& name) const {
        return *WindowPart(name).GetComponent<platform::ui::InputField>();
    }
    std::string ErrorText() const {
        return WindowPart("ErrorText").GetComponent<foundation::SkinableText>()->GetText();
    }
};

TEST_F(LoginSceneTest, TheParametersDecideTheGuestButtonAndWhatClosingDoes) {
    struct Case {
        const char* label;
        std::vector<std::string> parameters;
        bool guest;
        bool reload;
    };
    const Case cases[] = {
        {"side menu", {}, false, false},
        {"guest only", {"ShowGuestButton"}, true, false},
        {"reload only", {"ReloadOnClose"}, false, true},
        {"start-up", {"ReloadOnClose", "ShowGuestButton"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        appReloads.clear();
        Open(c.parameters);
        EXPECT_EQ(WindowPart("LoginForm/GuestButton").ActiveSelf(), c.guest);
        Tap("CloseButton");
        loop.RunFrames(30);
        if (c.reload) {
            EXPECT_EQ(appReloads, std::vector<std::string>{"LoginScene: ReloadOnClose"});
            EXPECT_TRUE(scenes->IsSceneOpen(kLoginSceneTestLogin));
            scenes->DestroyScene(*scenes->FindSceneHandle(kLoginSceneTestLogin)->Scene());
        } else {
            EXPECT_TRUE(appReloads.empty());
            EXPECT_TRUE(UntilClosed(kLoginSceneTestLogin));
        }
        ASSERT_FALSE(scenes->IsSceneOpen(kLoginSceneTestLogin));
    }
}

TEST_F(LoginSceneTest, TheGuestButtonStartsOverAsANewDeviceAccount) {
    auto& s = StartSession();
    s.SetSession("session-before-0001", 1800000000, core::app::LastSession::LoginType::Email, true);
    Open({"ShowGuestButton", "ReloadOnClose"});
    Tap("LoginForm/GuestButton");
    EXPECT_EQ(sessionReloads, std::vector<std::string>{"SwitchUserToDirectPlay"});
    EXPECT_FALSE(s.HasSession());
    EXPECT_TRUE(appReloads.empty());
}

TEST_F(LoginSceneTest, TheEmailLoginSwitchesTheAccountThroughTheSession) {
    auto& s = StartSession();
    Open({});
    Field("LoginForm/EmailInput").SetText("ada@example.invalid");
    Field("LoginForm/PasswordInput").SetText("secret-pass");
    Tap("LoginForm/LoginButton");
    auto [path, body] = Pending();
    EXPECT_EQ(path, "login");
    EXPECT_EQ(body["email"].AsString(), "ada@example.invalid");
    EXPECT_EQ(body["password"].AsString(), "secret-pass");
    Answer(LoginAnswer("session-after-00042"));
    EXPECT_EQ(sessionReloads, std::vector<std::string>{"LoadSessionDataAsync"});
    EXPECT_EQ(s.SessionId(), "session-after-00042");
    EXPECT_EQ(ErrorText(), "");
    ExpectNotLogged("secret-pass");
}

TEST_F(LoginSceneTest, ARefusedLoginEmptiesThePasswordAndSaysWhy) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {100, "###login.alert_login_wrong_pass###"},
        {7, "###login.alert_login_failed###"},
    };
    StartSession();
    Open({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Field("LoginForm/EmailInput").SetText("ada@example.invalid");
        Field("LoginForm/PasswordInput").SetText("wrong-pass");
        Tap("LoginForm/LoginButton");
        EXPECT_EQ(Pending().first, "login");
        Answer(ErrorAnswer(c.code));
        EXPECT_EQ(Field("LoginForm/PasswordInput").GetText(), "");
        EXPECT_EQ(Field("LoginForm/EmailInput").GetText(), "ada@example.invalid");
        EXPECT_EQ(ErrorText(), c.text);
        EXPECT_TRUE(scenes->IsSceneOpen(kLoginSceneTestLogin));
    }
    EXPECT_TRUE(sessionReloads.empty());
}

TEST_F(LoginSceneTest, WithoutProvidersTheirButtonsStayHidden) {
    Open({"ShowGuestButton"});
    for (const char* button : {"FacebookButton", "GoogleButton", "AppleButton", "KalvoButton"}) {
        EXPECT_FALSE(WindowPart("LoginForm/" + std::string(button)).ActiveSelf()) << button;
    }
}

TEST_F(LoginSceneTest, AProviderButtonLogsInWithItsProviderAndShowsARefusalWithItsCode) {
    using Kind = core::app::SignInProviderKind;
    struct Case {
        const char* button;
        Kind kind;
        const char* path;
        const char* tokenField;
        const char* reload;
        // A refusal's text; empty: not shown.
        const char* refused;
    };
    const Case cases[] = {
        {"FacebookButton", Kind::Facebook, "facebookLogin", "accessToken", "Facebook SSO login.",
         "###login.alert_login_failed###\nCode: 110"},
        {"GoogleButton", Kind::Google, "sso/google", "idToken", "Google SSO login.",
         "###login.alert_login_failed###\nCode: 110"},
        {"AppleButton", Kind::Apple, "sso/apple", "idToken", "Apple SSO login.",
         "###login.alert_login_failed###\nCode: 110"},
        {"KalvoButton", Kind::Kalvo, "sso/kalvo", "idToken", "Kalvo SSO login.",
         "###login.alert_login_failed###\nCode: 110"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SignedInProvider provider(c.kind);
        StartSession([&](Kind kind) -> core::app::ISingleSignOnProvider* {
            return kind == c.kind ? &provider : nullptr;
        });
        sessionReloads.clear();
        Open({});
        Tap("LoginForm/" + std::string(c.button));
        auto [path, body] = Pending();
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(body[c.tokenField].AsString(), "provider-token-0042");
        Answer(ErrorAnswer(110));
        EXPECT_EQ(ErrorText(), c.refused);
        EXPECT_TRUE(sessionReloads.empty());

        Tap("LoginForm/" + std::string(c.button));
        EXPECT_EQ(Pending().first, c.path);
        Answer(LoginAnswer("session-sso-000042"));
        EXPECT_EQ(sessionReloads, std::vector<std::string>{c.reload});
        EXPECT_EQ(provider.signIns, 2);
        ExpectNotLogged("provider-token-0042");
        scenes->DestroyScene(*scenes->FindSceneHandle(kLoginSceneTestLogin)->Scene());
        session.reset();
    }
}

TEST_F(LoginSceneTest, WithoutAReloadHookClosingOnlyWarns) {
    LoginScene::SetReloadHook({});
    Open({"ReloadOnClose"});
    Tap("CloseButton");
    loop.RunFrames(5);
    EXPECT_TRUE(HasLine(LogLevel::Warning,
                        "No app reload installed; not reloading: LoginScene: ReloadOnClose"));
    EXPECT_TRUE(scenes->IsSceneOpen(kLoginSceneTestLogin));
}

TEST_F(LoginSceneTest, WithoutASessionTheButtonsDoNothingButLog) {
    Open({"ShowGuestButton"});
    Tap("LoginForm/GuestButton");
    Tap("LoginForm/LoginButton");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(CountLines("LoginScene: no session"), 2u);
}

}  // namespace
}  // namespace servicescenes
