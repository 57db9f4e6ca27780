/*
 * Builds three layers in code, the update reminder, the rating and feedback box and the web page
 * layer, and registers each builder under its scene's address. A builder puts the controller on
 * the skeleton's root, creates the visible parts and stores pointers to them in the controller's
 * fields. Clicks travel back through a Ref to the controller, which is checked at each click. The
 * web layer is laid out directly on the canvas instead of in a popup window.
 */
#include "screens/layers/LayersContent.h"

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
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "screens/layers/RateBoxScene.h"
#include "screens/layers/UpdateReminderScene.h"
#include "screens/layers/WebLayerScene.h"
#include "screens/layers/WebLayerWebView.h"
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace screens::layers {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

void BuildUpdateReminder(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "UpdateReminder");
    auto& reminder = skeleton.root->AddComponent<UpdateReminderScene>();
    const content::PopupFrame frame = content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 520},
         .title = content::PopupTitle{.slug = "update_reminder.title", .y = 210, .width = 520},
         .close = content::PopupCloseButton{.position = {270, 210}}},
        [&reminder](Object& window) {
            Object& text = content::AddLabel(window, "Text", 90, 560, 26).GetObject();
            // The label is given an explicit size so that the text has room for several lines: 560
            // wide as before, but 110 high.
            platform::ui::EnsureRect(text).SetSizeDelta({560, 110});
            text.AddComponent<ui::LocalizedText>().translationSlug = "update_reminder.text";
            // This label gets no LocalizedText, as the amount is not a fixed translation; the
            // scene reaches it through this pointer.
            reminder.chipsAmount = &content::AddLabel(window, "ChipsAmount", 0, 560, 34);
            auto& update = content::AddBoxButton<ui::DefaultButton>(window, "UpdateButton", 0, -160,
                                                                    320, 80, {0.2, 0.65, 0.3, 1});
            content::AddLabel(update.GetObject(), "Text", 0, 300, 28)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "update_reminder.button";
            // The handler may outlive the controller, so it holds a Ref and does nothing once that
            // is empty.
            update.Clicked.Subscribe([to = Ref<UpdateReminderScene>(reminder)] {
                if (auto* shown = to.Get()) {
                    shown->OnTapUpdateButton();
                }
            });
        });
    // Stored after BuildPopup returns, because the close button belongs to the popup's frame and
    // not to the window filled above.
    reminder.closeButton = &frame.close->GetObject();
}

// Returns the LocalizedText, not the label, so that the rating box can keep it and change the slug
// later.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width,
                           double fontSize, std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// The action is any callable that takes the box, so a button can carry its own data, as the star
// buttons do with their rating. It is copied into the handler and must not capture locals of the
// builder by reference.
template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             std::string slug, RateBoxScene& box, Action action) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width,
                                                            70, {0.2, 0.65, 0.3, 1});
    // An empty slug gives a button without a caption, to which the caller can add its own label.
    // Otherwise the text is 20 narrower than the button, such as 300 on a width of 320.
    if (!slug.empty()) {
        AddText(button.GetObject(), "Text", 0, width - 20, 26, std::move(slug));
    }
    button.Clicked.Subscribe([to = Ref<RateBoxScene>(box), action] {
        if (auto* shown = to.Get()) {
            action(*shown);
        }
    });
    return button;
}

void BuildRateBox(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Feedback");
    auto& box = skeleton.root->AddComponent<RateBoxScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {680, 720}, .close = content::PopupCloseButton{.position = {290, 310}}},
        [&box](Object& window) {
            // The title is made here, without the popup's own title option, because the box needs
            // a pointer to it.
            box.titleLabel = &AddText(window, "Title", 300, 560, 32, "feedback.title");
            box.askRateLabel = &AddText(window, "AskRate", 230, 600, 24, "feedback.ask_rate");
            // Five buttons, 90 wide and 120 apart, centred on the window: star 1 sits at -240,
            // star 3 at 0 and star 5 at 240, which leaves gaps of 30.
            for (int star = 1; star <= 5; ++star) {
                // A text made anew for each star and captured by value, so each button keeps its
                // own rating after the loop has ended.
                const std::string rating = std::to_string(star);
                content::AddLabel(
                    AddButton(window, "Rate" + rating, -240 + (star - 1) * 120, 150, 90, "", box,
                              [rating](RateBoxScene& shown) { shown.SetRate(rating); })
                        .GetObject(),
                    "Text", 0, 80, 30)
                    .SetText(rating);
            }
            AddButton(window, "RateNowButton", 0, 60, 320, "feedback.rate_now", box,
                      [](RateBoxScene& shown) { shown.OnRateNowButton(); });
            box.feedbackTitleLabel =
                &AddText(window, "FeedbackTitle", -20, 600, 24, "feedback.feedback_title");
            Object& field =
                content::AddBox(window, "FeedbackInput", 0, -120, 600, 120, {1, 1, 1, 1});
            auto& input = field.AddComponent<platform::ui::InputField>();
            input.SetLineType(platform::ui::InputLineType::MultiLineNewline);
            // The typed text and the placeholder are two labels of equal size on the same field,
            // told apart by colour: black for input, grey for the hint.
            auto& text = content::AddLabel(field, "Text", 0, 580, 24);
            text.SetColor({0, 0, 0, 1});
            input.SetTextComponent(&text);
            auto& hint = content::AddLabel(field, "Placeholder", 0, 580, 24);
            hint.SetColor({0.5, 0.5, 0.5, 1});
            input.SetPlaceholder(&hint);
            // The box gets both the field and its hint, so it can read the feedback and change the
            // hint without searching the scene.
            box.placeHolder = &hint;
            box.input = &input;
            AddButton(window, "SendButton", 0, -270, 320, "feedback.send", box,
                      [](RateBoxScene& shown) { shown.OnSendFeedbackInput(); });
        });
}

void BuildWebLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "WebLayerScene");
    auto& layer = skeleton.root->AddComponent<WebLayerScene>();
    Object& canvas = *skeleton.canvas;
    content::AddPanel(canvas, "Backdrop", {0, 0, 0, 0.85});
    Object& page = content::AddRect(canvas, "Page", 0, 0, 0, 0);
    // The page is created with size zero and takes its real size from the canvas here, so it
    // follows the canvas instead of a fixed size.
    platform::ui::EnsureRect(page).StretchToParent();
    auto& view = page.AddComponent<WebLayerWebView>();
    // The web view uses the stretched page as its viewport, so the stretch above also decides the
    // area of the web content.
    view.SetViewport(&page);
    layer.webView = &view;
    Object& loader = content::AddBox(canvas, "Loader", 0, 0, 120, 120, {1, 1, 1, 0.8});
    content::AddLabel(loader, "Text", 0, 100, 48).SetText("...");
    // The loader is handed over so that the layer can show or hide it; nothing in this builder
    // hides it.
    layer.loader = &loader;
    // A page that never sends "close" must not hold the player.
    auto& close = content::AddBoxButton<ui::CloseButton>(
        canvas, "CloseButton", 20, 20, 70, 70, {0.55, 0.2, 0.2, 1}, content::BoxAnchor::TopRight);
    content::AddCloseMark(close.GetObject());
}

}  // namespace

// The same labels go to all three registrations, so none of them may move the vector before the
// last one has used it.
void RegisterLayersContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(UpdateReminderScene::Address), skinLabels, &BuildUpdateReminder);
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(RateBoxScene::Address), skinLabels, &BuildRateBox);
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(WebLayerScene::Address), skinLabels, &BuildWebLayer);
}

}  // namespace screens::layers
