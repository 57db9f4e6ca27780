/*
 * Builds the login popup's object tree in code and hands the builder to the content layer under
 * the scene's address. The builder puts the controller on the skeleton's root first, then creates
 * each view and writes a pointer to it into the controller's fields, which is how the controller
 * reaches the parts it shows, hides or reads. Clicks travel the other way: handlers keep a handle
 * to the controller, ask it for the live object at each click and call one of its methods. The
 * provider buttons are the exception, as their SSO_Button component handles its own clicks.
 */
#include "screens/account/LoginSceneContent.h"

#include <string>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "screens/account/LanguageSelectionContent.h"
#include "screens/account/LoginScene.h"
#include "screens/account/SSO_Button.h"

namespace screens::account {

namespace {

using content::AddLabel;
using content::Translated;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Creates one object that is both the white box and the input field, with two labels as its
// children: black for the typed text, grey for the hint. The labels are 540 wide in a 560 box, so
// text keeps clear of the edges. The field has to be told which label plays which part, hence the
// two setter calls. The returned reference points into the new object, which hangs under the
// parent.
platform::ui::InputField& AddInput(Object& parent, std::string name, double y,
                                   const std::string& hintSlug,
                                   platform::ui::InputContentType type) {
    Object& object = Object::Create(std::move(name), &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition({0, y});
    rect.SetSizeDelta({560, 70});
    object.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 1});
    auto& field = object.AddComponent<platform::ui::InputField>();
    field.SetContentType(type);
    auto& text = AddLabel(object, "Text", 0, 540, 28);
    text.SetColor({0, 0, 0, 1});
    field.SetTextComponent(&text);
    auto& hint = AddLabel(object, "Placeholder", 0, 540, 28);
    hint.SetColor({0.5, 0.5, 0.5, 1});
    hint.SetText(Translated(hintSlug));
    field.SetPlaceholder(&hint);
    return field;
}

// The height is fixed at 80, so callers that need another one resize the rect afterwards. The
// label is 20 narrower than the box: the default width of 260 gives a 240 wide text. With an empty
// slug no label is made, and the caller adds its own.
platform::ui::Button& AddButton(Object& parent, std::string name, double x, double y,
                                platform::engine::Color color, const std::string& textSlug,
                                double width = 260) {
    Object& object = content::AddBox(parent, std::move(name), x, y, width, 80, color);
    auto& button = object.AddComponent<platform::ui::Button>();
    if (!textSlug.empty()) {
        AddLabel(object, "Text", 0, width - 20, 28).SetText(Translated(textSlug));
    }
    return button;
}

}  // namespace

void BuildLoginScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "LoginScene");
    Object& canvas = *skeleton.canvas;
    // The controller has to exist before the views, because the lines below fill its fields as
    // they go.
    auto& controller = skeleton.root->AddComponent<LoginScene>();

    // The popup's own close button (below) closes through the popup, not ui::CloseButton.
    Object& window = *content::BuildPopup(canvas, {.size = {720, 820}}).window;
    // The login form goes while the recovery form or the check-mail view is shown.
    Object& form = content::AddRect(window, "LoginForm", 0, 0, 720, 820);
    // Everything added to this object disappears with it. Parts that must outlast the form, such
    // as the error text and the spinner, are children of the window instead.
    controller.loginForm = &form;
    AddLabel(form, "Headline", 340, 640, 36).SetText(Translated("login.headline"));
    controller.emailInput = &AddInput(form, "EmailInput", 230, "login.email",
                                      platform::ui::InputContentType::EmailAddress);
    controller.passwordInput = &AddInput(form, "PasswordInput", 140, "login.password",
                                         platform::ui::InputContentType::Password);
    // Hangs on the window, so hiding the login form does not take the message away with it. Its
    // height of 20 lies between the password field at 140 and the login button at -60.
    controller.errorText = &AddLabel(window, "ErrorText", 20, 640, 24);

    Object& logo =
        content::AddBox(form, "Logo", 20, 20, 90, 90, {1, 1, 1, 1}, content::BoxAnchor::TopLeft);
    controller.logo = &logo.AddComponent<foundation::SkinableImage>();

    // Each handler copies this handle instead of keeping a raw pointer. Get() is tested at the
    // time of the click, so a click that finds no controller does nothing.
    platform::engine::Ref<LoginScene> popup(controller);
    // Turns a controller method without arguments into a click handler. ShowForgotPassword takes a
    // flag, so the buttons that use it subscribe with a lambda of their own.
    const auto bind = [popup](platform::ui::Button& button, void (LoginScene::*action)()) {
        button.OnClick.Subscribe([popup, action] {
            if (auto* shown = popup.Get()) {
                (shown->*action)();
            }
        });
    };
    bind(AddButton(form, "LoginButton", 0, -60, {0.2, 0.65, 0.3, 1}, "login.button_login"),
         &LoginScene::MailLogin);
    auto& forgot = AddButton(form, "ForgotPasswordButton", 0, 75, {0.3, 0.3, 0.35, 1},
                             "login.forgot_password", 320);
    // Makes the button lower than the 80 that AddButton gives. The width is repeated because the
    // size is set as a pair.
    EnsureRect(forgot.GetObject()).SetSizeDelta({320, 50});
    forgot.OnClick.Subscribe([popup] {
        if (auto* shown = popup.Get()) {
            shown->ShowForgotPassword(true);
        }
    });
    auto& guest =
        AddButton(form, "GuestButton", 0, -170, {0.3, 0.35, 0.6, 1}, "login.button_guest");
    bind(guest, &LoginScene::PlayAsGuest);
    // Keeps the object and not the Button component, so the controller can switch the whole
    // button, label included.
    controller.guestButton = &guest.GetObject();

    // One row of provider buttons; the group button takes Google's place, never shown with it.
    struct Provider {
        const char* name;
        core::app::SignInProviderKind kind;
        double x;
        platform::engine::Color color;
        const char* slug;
        // A pointer to a member: each row names the controller field that receives its button, so
        // one loop can fill four different fields.
        platform::engine::Ref<SSO_Button> LoginScene::*slot;
    };
    using Kind = core::app::SignInProviderKind;
    // The buttons are 210 wide and their centres 230 apart, which leaves a gap of 20 between
    // neighbours. The group row uses x 0 like Google's, which works only because the two belong to
    // different editions; a new provider needs an x of its own.
    const Provider providers[] = {
        {"FacebookButton",
         Kind::Facebook,
         -230,
         {0.23, 0.35, 0.6, 1},
         "login.button_facebook",
         &LoginScene::facebookButton},
        {"GoogleButton",
         Kind::Google,
         0,
         {0.85, 0.3, 0.25, 1},
         "login.button_google",
         &LoginScene::googleButton},
        {"AppleButton",
         Kind::Apple,
         230,
         {0.1, 0.1, 0.1, 1},
         "login.button_apple",
         &LoginScene::appleButton},
        {"KalvoButton",
         Kind::Kalvo,
         0,
         {0.55, 0.4, 0.1, 1},
         "login.button_kalvo",
         &LoginScene::kalvoButton},
    };
    for (const auto& provider : providers) {
        auto& button =
            AddButton(form, provider.name, provider.x, -270, provider.color, provider.slug, 210);
        // SSO_Button looks up the Button on its object when it wakes, so AddButton has to have
        // added that first. No click is bound here, since the component subscribes itself and a
        // second handler would start the sign-in twice. The slot is read from the row before the
        // pointer to member is applied, so no brackets are needed.
        controller.*provider.slot = &button.GetObject().AddComponent<SSO_Button>(provider.kind);
    }

    // The recovery form and the check-mail view lie over the login form while shown.
    Object& recovery = content::AddPanel(window, "ForgotPasswordView", {0.12, 0.1, 0.18, 1});
    AddLabel(recovery, "Headline", 240, 640, 34).SetText(Translated("login.forgot_headline"));
    controller.recoveryEmailInput =
        &AddInput(recovery, "RecoveryEmailInput", 100, "login.recovery_email",
                  platform::ui::InputContentType::EmailAddress);
    bind(AddButton(recovery, "CopyMailButton", 0, 0, {0.3, 0.3, 0.35, 1}, "login.button_copy_mail",
                   400),
         &LoginScene::CopyMail);
    bind(AddButton(recovery, "SendButton", 0, -110, {0.2, 0.65, 0.3, 1}, "login.button_send"),
         &LoginScene::ForgotPassword);
    // Not bound here: this button and the check-mail view's one share the handler set up in the
    // loop below.
    auto& back =
        AddButton(recovery, "BackButton", 0, -220, {0.3, 0.35, 0.6, 1}, "login.button_back");
    controller.forgotPasswordView = &recovery;

    Object& checkMail = content::AddPanel(window, "CheckMailView", {0.12, 0.1, 0.18, 1});
    AddLabel(checkMail, "Text", 60, 680, 22).SetText(Translated("login.check_mail"));
    auto& done =
        AddButton(checkMail, "BackButton", 0, -110, {0.3, 0.35, 0.6, 1}, "login.button_back");
    controller.checkMailView = &checkMail;
    // Both buttons lead back by the same call, whichever of the two views is shown. The loop runs
    // over pointers to the buttons, because a braced list would otherwise need copies of them.
    for (auto* button : {&back, &done}) {
        button->OnClick.Subscribe([popup] {
            if (auto* shown = popup.Get()) {
                shown->ShowForgotPassword(false);
            }
        });
    }

    Object& spinner = content::AddBox(window, "Spinner", 0, 0, 120, 120, {1, 1, 1, 0.8});
    AddLabel(spinner, "Text", 0, 100, 48).SetText("...");
    controller.spinner = &spinner;

    // The empty slug skips the translated label. The box is then cut to a 70 square and gets a
    // plain "X" in a 60 wide label, as the usual label would be 240 wide.
    auto& close = AddButton(window, "CloseButton", 310, 360, {0.55, 0.2, 0.2, 1}, "");
    EnsureRect(close.GetObject()).SetSizeDelta({70, 70});
    AddLabel(close.GetObject(), "Text", 0, 60, 36).SetText("X");
    close.OnClick.Subscribe([popup] {
        if (auto* shown = popup.Get()) {
            shown->CloseScene();
        }
    });
}

// Takes the labels by value because they are used twice: the language selection gets them first,
// and the last call moves them away. Swapping the two calls without moving the std::move would
// pass on a moved-from list.
void RegisterLoginSceneContent(std::vector<std::string> skinLabels) {
    RegisterLanguageSelectionContent(skinLabels);
    platform::content::BuiltInContent::RegisterScene(std::string(LoginScene::Address),
                                                     std::move(skinLabels), &BuildLoginScene);
}

}  // namespace screens::account
