/*
 * Builds the support scene and the delete-account popup in code and registers both builders under
 * their scene addresses. Each builder makes a scene skeleton, adds the controller component to its
 * root, fills a popup window on the canvas and hands the finished texts, list and buttons to the
 * controller's fields. From then on a click goes from the button to a controller method, and the
 * controller changes the texts through those fields. The button captions and the popup text start
 * without a slug, because they depend on the state of the player's account.
 */
#include "screens/account/SupportContent.h"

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
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "screens/account/DeleteAccountScene.h"
#include "screens/account/SupportScene.h"
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace screens::account {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

// The LocalizedText sits on the label's own object, so the returned reference leads both to the
// translation and, through GetObject(), to the label's rect. An empty slug leaves the text for the
// controller to choose.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width,
                           double fontSize, std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// The click handler holds a Ref and a member pointer, not a plain reference, and looks the
// controller up again at each click; a click after the controller is gone does nothing. The
// caption is returned through `text`, which must not be null, as it is written unconditionally.
template <class Controller>
ui::DefaultButton& AddButton(Object& parent, std::string name, double y, Controller& controller,
                             void (Controller::*action)(), ui::LocalizedText** text) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), 0, y, 360, 80,
                                                            {0.7, 0.25, 0.25, 1});
    *text = &AddText(button.GetObject(), "Text", 0, 340, 26, "");
    button.Clicked.Subscribe([to = Ref<Controller>(controller), action] {
        if (auto* shown = to.Get()) {
            (shown->*action)();
        }
    });
    return button;
}

void BuildSupport(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Support");
    auto& support = skeleton.root->AddComponent<SupportScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 860},
         .title = content::PopupTitle{.slug = "support.title", .y = 380, .width = 640},
         .close = content::PopupCloseButton{.position = {340, 390}}},
        [&support](Object& window) {
            // Three elements of 170 with two gaps of 12 take 534, so they fit the list's height of
            // 560.
            Object& list = content::AddRect(window, "Help", 0, 60, 680, 560);
            list.AddComponent<platform::ui::VerticalLayoutGroup>().SetSpacing(12);
            for (const char* topic : {"account", "chips", "contact"}) {
                Object& element =
                    content::AddRect(list, std::string("Help_") + topic, 0, 0, 680, 170);
                // The topic completes both slugs: "account" gives "support.question_account" and
                // "support.answer_account". A new topic needs both translations.
                AddText(element, "Question", 50, 660, 28, std::string("support.question_") + topic);
                AddText(element, "Answer", -20, 660, 22, std::string("support.answer_") + topic);
            }
            // SupportScene rebuilds this list's layout one frame after it is initialised.
            support.helpList = &list;
            ui::LocalizedText* text = nullptr;
            AddButton(window, "DeleteButton", -340, support, &SupportScene::OpenDeleteAccountPopup,
                      &text);
            support.deleteButtonText = text;
        });
}

void BuildDeleteAccount(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DeleteAccount");
    auto& popup = skeleton.root->AddComponent<DeleteAccountScene>();
    // The frame is kept because the close button and the backdrop belong to the popup around the
    // window, not to the window the callback fills.
    const content::PopupFrame frame = content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 520},
         .title = content::PopupTitle{.slug = "delete_account.title", .y = 210, .width = 520},
         .close = content::PopupCloseButton{.position = {270, 210}}},
        [&popup](Object& window) {
            popup.popupText = &AddText(window, "PopupText", 40, 560, 24, "");
            // Several lines: the question, or the countdown under the greeting.
            platform::ui::EnsureRect(popup.popupText->GetObject()).SetSizeDelta({560, 220});
            ui::LocalizedText* text = nullptr;
            AddButton(window, "DeleteAccountButton", -170, popup,
                      &DeleteAccountScene::ButtonClicked, &text);
            popup.buttonText = text;
        });
    popup.closeButton = &frame.close->GetObject();
    // The backdrop becomes a second close button, with its click sound switched off.
    auto& background = frame.backdrop->AddComponent<ui::CloseButton>();
    background.clickSound = false;
    popup.backgroundCloseButton = &background;
}

}  // namespace

// Both scenes get the same labels. The first registration must leave them intact, so only the last
// one may move them.
void RegisterSupportContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(SupportScene::Address), skinLabels, &BuildSupport);
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(DeleteAccountScene::Address), std::move(skinLabels),
        &BuildDeleteAccount);
}

}  // namespace screens::account
