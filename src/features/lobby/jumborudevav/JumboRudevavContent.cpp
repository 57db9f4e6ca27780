/*
 * Builds the jumbo row and the purchase popup in code and hands both builders to the built-in
 * content registry. A builder creates the objects, adds the controller component and stores
 * pointers to the labels and buttons in it, so the controller works on parts it never has to look
 * up. Taps travel the other way, from a button's Clicked event to the controller's BuySpins.
 */
#include "features/lobby/jumborudevav/JumboRudevavContent.h"

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/jumborudevav/BuySpinsScene.h"
#include "features/lobby/jumborudevav/JumboRudevavBarRow.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "features/lobby/rudevavbar/RudevavBarContent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::lobby::JumboRudevav {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// Builds the row on the root it is given: the row component sits on the root itself, and its label
// and button pointers refer to children of that same root.
void BuildRow(Object& root) {
    EnsureRect(root).SetSizeDelta({300, 90});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.25, 0.4, 1});
    auto& row = root.AddComponent<JumboRudevavBarRow>();
    content::AddLabel(root, "Title", 25, 300, 20).SetText("JUMBO RUDEVAV");
    row.amountLabel = &content::AddLabel(root, "AmountLabel", -5, 220, 28);
    row.spinsLeftLabel = &content::AddLabel(root, "SpinsLeftLabel", -32, 220, 18);
    auto& buy = content::AddBoxButton<ui::DefaultButton>(root, "BuySpinsButton", 120, 0, 50, 50,
                                                         {0.9, 0.7, 0.1, 1});
    content::AddLabel(buy.GetObject(), "Text", 0, 50, 26).SetText("+");
    row.buySpinsButton = &buy;
    // The handler keeps a Ref, not the row's address, and resolves it at each tap, so a tap that
    // arrives after the row is gone does nothing.
    platform::engine::Ref<JumboRudevavBarRow> target(row);
    buy.Clicked.Subscribe([target] {
        if (auto* tapped = target.Get()) {
            tapped->BuySpins();
        }
    });
}

void FillBuyScene(Object& window, BuySpinsScene& popup) {
    auto& text = content::AddLabel(window, "BuySpinsText", 60, 520, 28);
    auto& localized = text.GetObject().AddComponent<ui::LocalizedText>();
    // Only the slug is set here; the label gets no literal text, unlike the button's fixed "OK".
    localized.translationSlug = std::string(BuySpinsScene::TextSlug);
    popup.buySpinsText = &localized;

    auto& buy = content::AddBoxButton<ui::DefaultButton>(window, "BuyButton", 0, -100, 240, 80,
                                                         {0.2, 0.65, 0.3, 1});
    content::AddLabel(buy.GetObject(), "Text", 0, 220, 26).SetText("OK");
    platform::engine::Ref<BuySpinsScene> controller(popup);
    buy.Clicked.Subscribe([controller] {
        if (auto* buyScene = controller.Get()) {
            buyScene->BuySpins();
        }
    });
}

void BuildBuyScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BuySpins");
    // The controller is added before the popup is built because the fill callback writes
    // buySpinsText into it and binds the buy button to it.
    auto& popup = skeleton.root->AddComponent<BuySpinsScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {600, 360},
         .color = {0.1, 0.2, 0.35, 1},
         .close = content::PopupCloseButton{.position = {250, 130}, .silent = true}},
        [&popup](Object& window) { FillBuyScene(window, popup); });
}

}  // namespace

void RegisterJumboRudevavContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are copied for the row and moved only into the scene registration below. Moving
    // them here would leave the second registration without its labels.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(JumboRudevavRowAddress), skinLabels,
                                     &BuildRow);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::BuySceneAddress),
                                  std::move(skinLabels), &BuildBuyScene);
}

}  // namespace features::lobby::JumboRudevav
