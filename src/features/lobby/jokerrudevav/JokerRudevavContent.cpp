/*
 * Builds the bar row and the purchase popup in code and registers both builders under their
 * addresses. Each builder creates the objects, adds the controller component, fills the
 * controller's public pointers and connects the button clicks to its methods. The click handlers
 * reach the controllers through engine references instead of bare pointers, so a click after the
 * controller is gone does nothing.
 */
#include "features/lobby/jokerrudevav/JokerRudevavContent.h"

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/jokerrudevav/BuyJokerRudevavSpinsScene.h"
#include "features/lobby/jokerrudevav/JokerRudevavBarRow.h"
#include "features/lobby/rudevavbar/RudevavBarContent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"

namespace features::lobby::JokerRudevav {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// The root carries the background, the tap button and the row controller together; labels and the
// buy button are its children. The row's pointers are filled here, and its drawing code skips
// those that are null.
void BuildRow(Object& root) {
    EnsureRect(root).SetSizeDelta({300, 90});
    root.AddComponent<platform::ui::Image>().SetColor({0.3, 0.1, 0.35, 1});
    root.AddComponent<ui::RayCastTarget>();
    auto& tap = root.AddComponent<ui::DefaultButton>();
    tap.clickSound = false;
    auto& row = root.AddComponent<JokerRudevavBarRow>();
    content::AddLabel(root, "Title", 25, 300, 20).SetText("JOKER RUDEVAV");
    row.amountLabel = &content::AddLabel(root, "AmountLabel", -5, 220, 28);
    row.spinCountLabel = &content::AddLabel(root, "SpinCountLabel", -32, 220, 18);

    auto& buy = content::AddBoxButton<ui::DefaultButton>(root, "BuyButton", 120, 0, 50, 50,
                                                         {0.9, 0.7, 0.1, 1});
    // The icon is a child stretched over the buy button, so the punch scales the icon and leaves
    // the button's own size alone.
    Object& icon = Object::Create("JokerBuyIcon", &buy.GetObject());
    EnsureRect(icon).StretchToParent();
    row.jokerBuyIcon = &icon.AddComponent<foundation::SkinableImage>();
    platform::tween::TweenAnimationSettings invite;
    invite.kind = platform::tween::TweenAnimationKind::PunchScale;
    // The punch acts on x and y by 0.3 and leaves z alone.
    invite.to = {0.3, 0.3, 0};
    // Equal to the row's BuyIconFlashSeconds, so punch and flash end together; change both or
    // neither.
    invite.duration = 0.6;
    // Must sit on the same object as the SkinableImage: the row finds it through jokerBuyIcon's
    // object.
    auto& animation = icon.AddComponent<platform::tween::TweenAnimation>("invite", invite);
    // Playing is left to the row, which restarts the animation when a draw finds no spins.
    animation.SetAutoPlay(false);
    // The animation has to survive its first run, because each later invitation restarts the same
    // one.
    animation.SetAutoKill(false);

    platform::engine::Ref<JokerRudevavBarRow> target(row);
    tap.Clicked.Subscribe([target] {
        if (auto* tapped = target.Get()) {
            tapped->OnTap();
        }
    });
    buy.Clicked.Subscribe([target] {
        if (auto* tapped = target.Get()) {
            tapped->OnTapPurchaseButton();
        }
    });
}

void FillBuyScene(Object& window, BuyJokerRudevavSpinsScene& popup) {
    auto& text = content::AddLabel(window, "Label", 60, 520, 28);
    // Added to the label's own object, so the translated text and its replacements appear in that
    // label.
    auto& localized = text.GetObject().AddComponent<ui::LocalizedText>();
    localized.translationSlug = std::string(BuyJokerRudevavSpinsScene::LabelSlug);
    popup.label = &localized;

    auto& purchase = content::AddBoxButton<ui::DefaultButton>(window, "PurchaseButton", 0, -100,
                                                              240, 80, {0.2, 0.65, 0.3, 1});
    content::AddLabel(purchase.GetObject(), "Text", 0, 220, 26).SetText("OK");
    // Taken before the lambda so that the handler holds a reference that can turn null, not the
    // popup's address.
    platform::engine::Ref<BuyJokerRudevavSpinsScene> controller(popup);
    purchase.Clicked.Subscribe([controller] {
        if (auto* buyScene = controller.Get()) {
            buyScene->OnTapPurchaseButton();
        }
    });
}

// The controller goes on the skeleton's root, while the window's content is built later inside the
// callback, which needs the controller to fill in its label.
void BuildBuyScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BuyJokerRudevavSpins");
    auto& popup = skeleton.root->AddComponent<BuyJokerRudevavSpinsScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {600, 360},
         .color = {0.25, 0.1, 0.3, 1},
         .close = content::PopupCloseButton{.position = {250, 130}, .silent = true}},
        [&popup](Object& window) { FillBuyScene(window, popup); });
}

}  // namespace

void RegisterJokerRudevavContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // This call copies the labels and the next one moves them, so the order matters: moving first
    // would leave the other registration with an emptied list.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(JokerRudevavRowAddress), skinLabels,
                                     &BuildRow);
    BuiltInContent::RegisterScene(content::RegistryAddress(BuyJokerRudevavSpinsScene::Address),
                                  std::move(skinLabels), &BuildBuyScene);
}

}  // namespace features::lobby::JokerRudevav
