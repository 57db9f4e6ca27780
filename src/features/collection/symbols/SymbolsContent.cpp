/*
 * Builds the feature's teasers, popups, card and quick-win bar in code and registers the teasers
 * and popups under the addresses the feature opens them by. Each popup builder makes a scene
 * skeleton, puts the scene's component on its root and lets BuildPopup lay out the window, where a
 * callback creates the parts and stores them in the component's fields. The scene classes do their
 * work through those fields, so a part that is not assigned here stays out of their reach.
 * RegisterSymbolsContent ties it together and also registers the shop and album content.
 */
#include "features/collection/symbols/SymbolsContent.h"

#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/collection/symbols/AlbumContent.h"
#include "features/collection/symbols/BetterBetsizeInfoScene.h"
#include "features/collection/symbols/CardsFoundScene.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/FeatureTeaser.h"
#include "features/collection/symbols/QuickWinBar.h"
#include "features/collection/symbols/QuickWinScene.h"
#include "features/collection/symbols/SymbolsContentKit.h"
#include "features/collection/symbols/SymbolsErrorScene.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsShopContent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::collection::Symbols {

namespace {

using ContentKit::Panel;
using platform::engine::Object;

// Shared by both teaser templates; the positions are worked out from width and height, so one
// layout serves both sizes.
void BuildTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.35, 0.6, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // A fully transparent box that holds the title, bar and badge, so the view can switch them
    // together through unlockedContent.
    Object& content = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    view.unlockedContent = &content;
    content::AddLabel(content, "Title", height / 2 - 20, width - 10, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "symbols.title";
    // Placed 24 above the lower edge and 10 in from each side: for 120 by 120 that is y -36 and
    // width 100, for 220 by 160 it is y -56 and width 200.
    Object& barObject =
        content::AddRect(content, "ProgressBar", 0, -height / 2 + 24, width - 20, 24);
    Object& filler =
        content::AddBox(barObject, "Filler", 0, 0, width - 20, 24, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width - 20, 20);
    // The bar and the badge below start hidden; the view holds references to both and can show
    // them.
    barObject.SetActive(false);
    view.progressBar = &bar;
    // Sits flush in the corner: for 120 by 120 the centre is at 45, 45, and half of its 30 reaches
    // the edge at 60.
    Object& badge = content::AddBox(content, "Badge", width / 2 - 15, height / 2 - 15, 30, 30,
                                    {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

Object& BuildSlot(Object& parent, std::string name, double x, bool premium) {
    Object& slot = content::AddRect(parent, std::move(name), x, 0, 120, 170);
    content::AddBox(slot, "Placeholder", 0, 0, 110, 160, {0.3, 0.3, 0.4, 1});
    // Premium slots get a dark, mostly opaque cover of the same size as the placeholder, added
    // after it.
    if (premium) {
        content::AddBox(slot, "Locked", 0, 0, 110, 160, {0.15, 0.15, 0.15, 0.8});
    }
    return slot;
}

void BuildCardsFound(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "CardsFound");
    auto& found = skeleton.root->AddComponent<CardsFoundScene>();
    // A function and not a finished object: the scene can call it with a parent to build as many
    // cards as it needs.
    found.cardPrefab = &BuildCollectingCard;
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1180, 640},
         .color = Panel,
         .title = content::PopupTitle{.slug = "symbols.cards_found_title", .y = 280, .width = 900}},
        [&found](Object& window) {
            found.book = &content::AddBox(window, "Book", -480, 200, 120, 150, {0.5, 0.3, 0.2, 1});
            // With height 40 at y -270 the bar spans -290 to -250, which leaves 15 below the
            // collect button, whose lower edge is at -235.
            found.quickWin = &BuildQuickWinBar(window, -270);
            Object& row = content::AddRect(window, "Slots", 0, 20, 1140, 200);
            // The holder is left empty here. It spans x -550 to 150, the divider stands at 180,
            // and the first premium slot begins at 200, so the three areas do not overlap.
            found.standardSlotsHolder = &content::AddRect(row, "StandardSlots", -200, 0, 700, 200);
            found.middleDivider =
                &content::AddBox(row, "MiddleDivider", 180, 0, 6, 180, {1, 1, 1, 1});
            found.dividerText = &content::AddLabel(row, "DividerText", -110, 400, 20)
                                     .GetObject()
                                     .AddComponent<ui::LocalizedText>();
            for (int i = 0; i < 3; ++i) {
                // The slots stand at x 260, 390 and 520. With a width of 120 that leaves 10
                // between them, and the last one ends at 580, within the window's half width of
                // 590.
                found.premiumCardSlots.emplace_back(
                    &BuildSlot(row, "PremiumSlot " + std::to_string(i + 1), 260 + i * 130.0, true));
            }
            found.offerBuyCard = &AddOfferSlotBar(window, 480, -180);
            auto& collect = content::AddBoxButton<ui::DefaultButton>(
                window, "CollectButton", 0, -200, 240, 70, {0.2, 0.6, 0.2, 1});
            content::AddLabel(collect.GetObject(), "Label", 0, 220, 28)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "symbols.collect";
            found.collectButton = &collect.GetObject();
            // The click handler holds a Ref and not the plain reference, so a click after the
            // scene is gone does nothing.
            const platform::engine::Ref<CardsFoundScene> self(&found);
            collect.onClickEvent.Subscribe([self] {
                if (auto* popup = self.Get()) {
                    popup->Collect();
                }
            });
        });
}

void BuildBetterBetsizeInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BetterBetsizeInfo");
    auto& info = skeleton.root->AddComponent<BetterBetsizeInfoScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {700, 400},
         .color = Panel,
         .title =
             content::PopupTitle{.slug = "symbols.better_betsize_title", .y = 140, .width = 600},
         .close = content::PopupCloseButton{.position = {320, 170}}},
        [&info](Object& window) {
            auto& text = content::AddLabel(window, "Text", -20, 600, 26)
                             .GetObject()
                             .AddComponent<ui::LocalizedText>();
            text.translationSlug = "symbols.better_betsize_text";
            // The scene gets the text component itself, so it can change the text after the slug
            // is set here.
            info.replaceBetSize = &text;
        });
}

void BuildQuickWin(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "QuickWinSlot");
    // symbolCount and spinTime are not set here, so the scene runs with its defaults of 20 rewards
    // and 6 seconds.
    auto& quickWin = skeleton.root->AddComponent<QuickWinScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {800, 600},
         .color = Panel,
         .title = content::PopupTitle{.slug = "symbols.quickwin_title", .y = 250, .width = 600},
         .close = content::PopupCloseButton{.position = {370, 270}}},
        [&quickWin](Object& window) {
            Object& reel = content::AddBox(window, "Reel", 0, 40, 300, 300, {0.05, 0.05, 0.1, 1});
            quickWin.reel = &content::AddLabel(reel, "Rewards", 0, 280, 18);
            // Enlarges the label to hold several lines, because ShowReel writes up to five
            // rewards, one below the other.
            platform::ui::EnsureRect(quickWin.reel->GetObject()).SetSizeDelta({280, 150});
            quickWin.spinsLeft = &content::AddLabel(window, "SpinsLeft", 200, 200, 26);
            auto& spin = content::AddBoxButton<ui::DefaultButton>(window, "SpinButton", -150, -220,
                                                                  220, 70, {0.7, 0.5, 0.1, 1});
            content::AddLabel(spin.GetObject(), "Label", 0, 200, 28)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "symbols.quickwin_spin";
            // No click handler is added here: QuickWinScene::Initialize subscribes to this button
            // itself, and a second one would call Draw twice per click.
            quickWin.spinButton = &spin;
            auto& collect = content::AddBoxButton<ui::DefaultButton>(
                window, "QuickWinCollectButton", 150, -220, 220, 70, {0.2, 0.6, 0.2, 1});
            content::AddLabel(collect.GetObject(), "Label", 0, 200, 28)
                .GetObject()
                .AddComponent<ui::LocalizedText>()
                .translationSlug = "symbols.collect";
            // Hidden until there is something to collect: SpinRoutine shows the button after a
            // spin, and CollectAsync hides it again after a successful answer.
            collect.GetObject().SetActive(false);
            quickWin.collectButton = &collect.GetObject();
            // The scene keeps this button only as a plain object to show and hide, so its click
            // has to be connected here.
            const platform::engine::Ref<QuickWinScene> self(&quickWin);
            collect.onClickEvent.Subscribe([self] {
                if (auto* popup = self.Get()) {
                    popup->Collect();
                }
            });
        });
}

void BuildError(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SymbolsError");
    auto& error = skeleton.root->AddComponent<SymbolsErrorScene>();
    // No popup title is passed; the window has its own title label, handed to the scene together
    // with the icon and the message, so each error can fill them.
    content::BuildPopup(*skeleton.canvas,
                        {.size = {700, 420},
                         .color = Panel,
                         .close = content::PopupCloseButton{.position = {320, 180}}},
                        [&error](Object& window) {
                            error.typeIcon = &content::AddRect(window, "TypeIcon", 0, 100, 80, 80)
                                                  .AddComponent<foundation::SkinableImage>();
                            error.title = &content::AddLabel(window, "Title", 20, 600, 30);
                            error.message = &content::AddLabel(window, "Message", -60, 640, 22);
                        });
}

}  // namespace

// Builds one card under the given parent and returns its component. The background, texts and
// badges all hang under the pivot, so moving, turning or scaling the pivot takes the whole card
// along, while the root keeps its place in the layout.
CollectingCard& BuildCollectingCard(Object& parent) {
    Object& root = content::AddRect(parent, "Card", 0, 0, 200, 300);
    auto& card = root.AddComponent<CollectingCard>();
    Object& pivot = content::AddBox(root, "Pivot", 0, 0, 200, 300, {0.85, 0.8, 0.65, 1});
    card.pivot = &pivot;
    card.title = &content::AddLabel(pivot, "Title", 60, 190, 24);
    card.betSize = &content::AddLabel(pivot, "BetSize", -110, 190, 24);
    // The two badges mirror each other at x -70 and 70. Each is 50 wide and so ends at 95, just
    // inside the card's half width of 100.
    Object& fresh = content::AddBox(pivot, "NewBadge", -70, 125, 50, 30, {0.2, 0.7, 0.3, 1});
    card.newBadge = &fresh;
    Object& better = content::AddBox(pivot, "BetterBadge", 70, 125, 50, 30, {0.9, 0.6, 0.1, 1});
    card.betterBadge = &better;
    return card;
}

// Returns the object and not the component, as callers such as the cards-found popup keep it only
// as an Object.
Object& BuildQuickWinBar(Object& parent, double y) {
    auto& bar = content::AddBoxButton<QuickWinBar>(parent, "QuickWinBar", 0, y, 600, 40,
                                                   {0.2, 0.5, 0.6, 1});
    Object& filler = content::AddBox(bar.GetObject(), "Filler", 0, 0, 600, 40, {0.3, 0.8, 0.9, 1});
    auto& progress = bar.GetObject().AddComponent<ui::ProgressBar>();
    // The text shows the amount written by QuickWinBar::DataUpdated, so the percentage is switched
    // off.
    progress.showPercent = false;
    progress.filler = &filler;
    progress.progressText = &content::AddLabel(bar.GetObject(), "ProgressText", 0, 580, 24);
    // Without this link DataUpdated finds no bar and skips both the fill and the text.
    bar.progressBar = &progress;
    return bar.GetObject();
}

// Takes the labels by value: the earlier calls use the list as it is, and the last one moves it
// away. A further registration has to go before that last call, or it may get an empty list.
void RegisterSymbolsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    RegisterSymbolsShopContent(skinLabels);
    RegisterAlbumContent(skinLabels);
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::BarTeaserAddress), skinLabels,
        [](Object& root) { BuildTeaser(root, "AlbumBarTeaser", 120, 120); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::FeatureTeaserAddress), skinLabels,
        [](Object& root) { BuildTeaser(root, "AlbumTeaser", 220, 160); });
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::CardsFoundScenePath),
                                  skinLabels, &BuildCardsFound);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::BetterBetsizeInfoScenePath),
                                  skinLabels, &BuildBetterBetsizeInfo);
    // Uses the same constant that QuickWinBar::ActualClick opens, so the tap and the registered
    // scene cannot drift apart.
    BuiltInContent::RegisterScene(content::RegistryAddress(QuickWinBar::QuickWinScenePath),
                                  skinLabels, &BuildQuickWin);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::ErrorScenePath),
                                  std::move(skinLabels), &BuildError);
}

}  // namespace features::collection::Symbols
