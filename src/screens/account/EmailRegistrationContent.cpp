/*
 * Builds the three e-mail registration scenes in code and registers each builder under its scene's
 * address. A builder makes a skeleton, puts the controller on the root and then fills the popup
 * window, storing the created widgets in the controller's public fields. Those fields are how the
 * controllers reach their widgets, so a widget left unassigned here is silently skipped there.
 * Buttons are wired to controller methods through Bind.
 */
#include "screens/account/EmailRegistrationContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "screens/account/EmailPendingScene.h"
#include "screens/account/EmailRegistrationScene.h"
#include "screens/account/ErrorInputField.h"
#include "screens/account/SSOLayerScene.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"

namespace screens::account {

namespace {

using content::AddLabel;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr platform::engine::Color Green{0.2, 0.65, 0.3, 1};
// One size serves the input and the error box alike, so the error covers its input exactly; change
// it here rather than at a single call.
constexpr double FieldWidth = 560;
constexpr double FieldHeight = 70;

// Adds a plain label and puts a LocalizedText on the same object. The returned reference lets a
// builder store the text in a controller field.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width,
                           double fontSize, std::string slug) {
    auto& text = AddLabel(parent, std::move(name), y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

template <class Controller>
void Bind(ui::DefaultButton& button, Controller& controller, void (Controller::*action)()) {
    // The subscription keeps a Ref and checks it on each click, so a button does not call into a
    // controller that is gone. The member pointer takes no arguments, so anything a handler needs
    // must come from the controller's own state.
    button.Clicked.Subscribe([to = Ref<Controller>(controller), action] {
        if (auto* shown = to.Get()) {
            (shown->*action)();
        }
    });
}

ui::DefaultButton& AddTextButton(Object& parent, std::string name, double y, std::string slug) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), 0, y, 320, 80, Green);
    // The label is 300 wide in a button of 320, which leaves 20 units of width free.
    AddText(button.GetObject(), "Text", 0, 300, 28, std::move(slug));
    return button;
}

// The field's input under a fading group, and its error line over it under another.
ErrorInputField& AddErrorInput(Object& form, const std::string& name, double y,
                               const std::string& hintSlug, platform::ui::InputContentType type) {
    // The holder carries the ErrorInputField and is the parent of both layers. It stays active
    // itself, while the layers under it are faded or switched off.
    Object& holder = content::AddRect(form, name + "Field", 0, y, FieldWidth, FieldHeight);
    auto& field = holder.AddComponent<ErrorInputField>();

    Object& inputGroup = content::AddRect(holder, "InputGroup", 0, 0, FieldWidth, FieldHeight);
    // The group sits on a parent of the input box, so one alpha fades the box, the typed text and
    // the placeholder together.
    field.inputGroup = &inputGroup.AddComponent<platform::ui::CanvasGroup>();
    Object& input = content::AddBox(inputGroup, name, 0, 0, FieldWidth, FieldHeight, {1, 1, 1, 1});
    auto& inputField = input.AddComponent<platform::ui::InputField>();
    inputField.SetContentType(type);
    auto& text = AddLabel(input, "Text", 0, FieldWidth - 20, 28);
    text.SetColor({0, 0, 0, 1});
    inputField.SetTextComponent(&text);
    auto& hint = AddLabel(input, "Placeholder", 0, FieldWidth - 20, 28);
    hint.SetColor({0.5, 0.5, 0.5, 1});
    // The hint is translated once, while the scene is built; unlike the texts from AddText it has
    // no LocalizedText to hold its slug.
    hint.SetText(content::Translated(hintSlug));
    inputField.SetPlaceholder(&hint);
    field.inputField = &inputField;

    // Created after the input group, at the same position and size, so it lies over the input.
    auto& error = content::AddBoxButton<ui::DefaultButton>(holder, name + "Error", 0, 0, FieldWidth,
                                                           FieldHeight, {0.55, 0.2, 0.2, 1});
    // The group shares its object with the error button. ErrorInputField switches off the group's
    // object, and that takes the button with it.
    auto& errorGroup = error.GetObject().AddComponent<platform::ui::CanvasGroup>();
    errorGroup.SetAlpha(0);
    field.errorGroup = &errorGroup;
    field.errorLabel = &AddText(error.GetObject(), "Text", 0, FieldWidth - 20, 24, "");
    // A tap on the error goes to the field's own component, not to the form, so each field
    // dismisses its own error.
    Bind(error, field, &ErrorInputField::OnTapErrorLabel);
    // Starts inactive as well as transparent: an alpha of 0 alone would leave a button lying over
    // the input. ShowError activates it when it is needed.
    error.GetObject().SetActive(false);
    return field;
}

// Derives the title and close button from the window size, so they follow when it changes. For 640
// by 520 the title is at y 210 with a width of 520, and the close button at (280, 220).
content::PopupLook Look(double width, double height, std::string titleSlug) {
    return {.size = {width, height},
            .title =
                content::PopupTitle{
                    .slug = std::move(titleSlug), .y = height / 2 - 50, .width = width - 120},
            .close = content::PopupCloseButton{.position = {width / 2 - 40, height / 2 - 40}}};
}

void BuildSSOLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SSOLayer");
    auto& layer = skeleton.root->AddComponent<SSOLayerScene>();
    content::BuildPopup(
        *skeleton.canvas, Look(640, 520, "emailregister.signup_title"), [&layer](Object& window) {
            layer.bonusLabel =
                &AddText(window, "BonusLabel", 60, 560, 30, "emailregister.signup_bonus");
            // Bind needs the controller to exist already, which is why the builders add it to the
            // root before they fill the window.
            Bind(AddTextButton(window, "EmailButton", -120, "emailregister.signup_email"), layer,
                 &SSOLayerScene::OnTapEmail);
        });
}

void BuildEmailRegistration(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "EmailRegistration");
    auto& form = skeleton.root->AddComponent<EmailRegistrationScene>();
    using Type = platform::ui::InputContentType;
    content::BuildPopup(
        *skeleton.canvas, Look(720, 900, "emailregister.new_registration_title"),
        [&form](Object& window) {
            // No slug is given because EmailRegistrationScene::Initialize sets this text from the
            // bonus.
            form.bonusLabel = &AddText(window, "BonusLabel", 330, 600, 30, "");
            // The four fields are 90 apart and 70 high, which leaves a gap of 20 between rows.
            // Each must go to its matching member, since a failed check finds the field to mark
            // through these members.
            form.usernameField =
                &AddErrorInput(window, "UsernameInput", 230,
                               "emailregister.new_registration_username", Type::Standard);
            form.emailField =
                &AddErrorInput(window, "EmailInput", 140, "emailregister.new_registration_email",
                               Type::EmailAddress);
            form.passwordField =
                &AddErrorInput(window, "PasswordInput", 50,
                               "emailregister.new_registration_password", Type::Password);
            form.passwordRepeatedField =
                &AddErrorInput(window, "PasswordRepeatInput", -40,
                               "emailregister.new_registration_password_repeat", Type::Password);
            Object& newsletter =
                content::AddBox(window, "NewsletterCheckbox", -240, -140, 50, 50, {1, 1, 1, 1});
            newsletter.AddComponent<ui::RayCastTarget>();
            // The form reads this toggle only when the register button is tapped, so no change
            // handler is bound.
            form.newsletterCheckbox = &newsletter.AddComponent<platform::ui::Toggle>();
            Object& label = content::AddRect(window, "Newsletter", 60, -140, 520, 60);
            AddText(label, "Text", 0, 520, 24, "emailregister.new_registration_newsletter");
            Bind(AddTextButton(window, "RegisterButton", -260,
                               "emailregister.new_registration_button"),
                 form, &EmailRegistrationScene::OnTapRegisterButton);
        });
}

void BuildEmailPending(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "EmailRegistrationPending");
    auto& notice = skeleton.root->AddComponent<EmailPendingScene>();
    content::BuildPopup(
        *skeleton.canvas, Look(640, 420, "emailregister.pending_title"), [&notice](Object& window) {
            notice.description =
                &AddText(window, "Description", 0, 560, 26, "emailregister.pending_description");
        });
}

// Takes a plain function pointer, so a builder cannot capture state; all it gets is the scene to
// fill.
void Register(std::string_view address, const std::vector<std::string>& skinLabels,
              void (*build)(platform::engine::Scene&)) {
    platform::content::BuiltInContent::RegisterScene(content::RegistryAddress(address), skinLabels,
                                                     build);
}

}  // namespace

// The same labels go to all three registrations and are therefore passed on without being moved.
// Nothing is built here: the builders are only handed over.
void RegisterEmailRegistrationContent(std::vector<std::string> skinLabels) {
    Register(SSOLayerScene::Address, skinLabels, &BuildSSOLayer);
    Register(EmailRegistrationScene::Address, skinLabels, &BuildEmailRegistration);
    Register(EmailPendingScene::Address, skinLabels, &BuildEmailPending);
}

}  // namespace screens::account
