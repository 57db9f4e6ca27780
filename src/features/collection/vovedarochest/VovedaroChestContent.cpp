/*
 * Builds the chest's teasers in code and registers them, together with its scenes, under the
 * feature's addresses. Each builder creates a tree of objects, adds the view component to the root
 * and then stores references to the children in the view's fields. Those fields are the link
 * between layout and behaviour, so a child left unassigned is out of the view's reach. Buttons of
 * the game teaser are tied to the view's methods through Bind. RegisterVovedaroChestContent is the
 * one entry point.
 */
#include "features/collection/vovedarochest/VovedaroChestContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/collection/vovedarochest/FeatureTeaser.h"
#include "features/collection/vovedarochest/GameTeaser.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestSceneContent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SoftMask.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::collection::VovedaroChest {

namespace {

using platform::engine::Color;
using platform::engine::Object;

// Shared by the bar fillers and the joker button.
constexpr Color Gold{0.95, 0.75, 0.15, 1};
// Marks what is finished or ready: the task indicators, the done sign and the normal open button.
constexpr Color Done{0.2, 0.75, 0.3, 1};

// Creates background, filler and text in that order under one object, with the filler at full
// width. The text's last argument follows the bar's height: a height of 20 gives 14. The returned
// reference lets the caller store the bar in its view or add a mask to it.
ui::ProgressBar& AddBar(Object& parent, double y, double width, double height) {
    Object& barObject = content::AddRect(parent, "ProgressBar", 0, y, width, height);
    content::AddBox(barObject, "Background", 0, 0, width, height, {0.1, 0.1, 0.15, 1});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width, height, Gold);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    // The bar's own percent display is turned off here, though its text label is still created and
    // assigned below.
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width, height * 0.7);
    return bar;
}

// One layout serves the bar, tab and feature teasers; positions are derived from width and height,
// so only the sizes differ. At 120 by 120 the title sits at y 42 and the progress bar at y -42.
void BuildFeatureTeaser(Object& root, const char* name, double width, double height, bool withBar) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.35, 0.2, 0.45, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<Teasers::FeatureTeaser>();
    // Fully transparent, it serves as a container: title, icons, bar and badge are its children,
    // so they all belong to the object given to the view as unlockedContent.
    Object& content = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    view.unlockedContent = &content;
    content::AddLabel(content, "Title", height / 2 - 18, width - 10, 20)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "fortuna.title";
    // All four icons share one spot and differ in their red value, from 0.55 to 0.85. Only the
    // first starts active, so they do not cover each other.
    for (int i = 0; i < 4; ++i) {
        Object& icon = content::AddBox(content, "Chest" + std::to_string(i), 0, 6, 50, 40,
                                       {0.55 + 0.1 * i, 0.4, 0.2, 1});
        icon.SetActive(i == 0);
        view.icons[static_cast<std::size_t>(i)] = &icon;
    }
    if (withBar) {
        view.progressBar = &AddBar(content, -height / 2 + 18, width - 20, 22);
    }
    // Placed 12 in from half the width and height, which is half its own size of 24: at 120 by 120
    // that is 48, 48. It starts hidden.
    Object& badge = content::AddBox(content, "Badge", width / 2 - 12, height / 2 - 12, 24, 24,
                                    {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

// Connects a click to a member function of the teaser. The handler keeps a Ref and looks the
// teaser up at each click, so a button that outlives its view does nothing.
template <class Method>
void Bind(ui::DefaultButton& button, Teasers::GameTeaser& view, Method method) {
    const platform::engine::Ref<Teasers::GameTeaser> self(&view);
    button.onClickEvent.Subscribe([self, method] {
        if (auto* teaser = self.Get()) {
            (teaser->*method)();
        }
    });
}

// Lays out the teaser with fixed coordinates for a 260 by 300 panel. Controls that depend on the
// chest's state start inactive, and the view receives references to them.
void BuildGameTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({260, 300});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.12, 0.3, 0.95});
    auto& view = root.AddComponent<Teasers::GameTeaser>();
    content::AddLabel(root, "Title", 130, 240, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "fortuna.title";
    for (int i = 0; i < 3; ++i) {
        // Spaced 40 apart around the middle: x is -40, 0 and 40. The index must match the view's
        // indicator slot.
        Object& mark = content::AddBox(root, "Indicator" + std::to_string(i), -40 + 40.0 * i, 100,
                                       24, 24, Done);
        mark.SetActive(false);
        view.indicators[static_cast<std::size_t>(i)] = &mark;
    }
    view.progressText = &content::AddLabel(root, "ProgressText", 70, 200, 20);
    view.taskDescription = &content::AddLabel(root, "TaskDescription", 25, 240, 16);
    // The label is resized after creation to 240 by 60, giving a task text more height, since such
    // texts can hold line breaks.
    platform::ui::EnsureRect(view.taskDescription->GetObject()).SetSizeDelta({240, 60});
    auto& bar = AddBar(root, -20, 220, 20);
    view.progressBar = &bar;
    // The mask image is a child of the bar with the same 220 by 20 size, while the SoftMask
    // component sits on the bar object itself and refers to it. Change both sizes together.
    Object& maskObject = content::AddRect(bar.GetObject(), "Mask", 0, 0, 220, 20);
    auto& maskImage = maskObject.AddComponent<foundation::SkinableImage>();
    maskImage.SetAddress("fortunachest/teaser/progress_mask");
    auto& mask = bar.GetObject().AddComponent<platform::ui::SoftMask>();
    mask.maskImage = &maskImage;
    view.progressMask = &mask;
    // Lies at the right part of the bar, at the same y of -20, and is created after it.
    Object& done = content::AddBox(root, "Done", 100, -20, 24, 24, Done);
    done.SetActive(false);
    view.done = &done;
    auto& previous = content::AddBoxButton<ui::DefaultButton>(root, "PreviousTaskButton", -115, 25,
                                                              24, 40, {0.4, 0.4, 0.5, 1});
    Bind(previous, view, &Teasers::GameTeaser::PreviousTask);
    auto& next = content::AddBoxButton<ui::DefaultButton>(root, "NextTaskButton", 115, 25, 24, 40,
                                                          {0.4, 0.4, 0.5, 1});
    Bind(next, view, &Teasers::GameTeaser::NextTask);
    view.lockedTime = &content::AddLabel(root, "LockedTime", -60, 200, 18);
    // This button and the joker button below have the same position and size. Both start inactive
    // and are handed over separately as normalOpen and jokerOpen, so the view can show one without
    // the other.
    auto& open = content::AddBoxButton<ui::DefaultButton>(root, "TaskChestOpenButton", 0, -100, 160,
                                                          44, Done);
    content::AddLabel(open.GetObject(), "Label", 0, 150, 20)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "fortuna.open";
    Bind(open, view, &Teasers::GameTeaser::OpenChest);
    open.GetObject().SetActive(false);
    view.normalOpen = &open.GetObject();
    auto& jokerOpen = content::AddBoxButton<ui::DefaultButton>(root, "TaskChestJokerOpenButton", 0,
                                                               -100, 160, 44, Gold);
    content::AddLabel(jokerOpen.GetObject(), "Label", 0, 150, 20)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "joker.open_now";
    // Bound to the same method as the normal button, so any difference between the two ways of
    // opening has to be decided inside OpenChest, not here.
    Bind(jokerOpen, view, &Teasers::GameTeaser::OpenChest);
    jokerOpen.GetObject().SetActive(false);
    view.jokerOpen = &jokerOpen.GetObject();
    // Unlike the two open buttons, this one stays active and is not stored in the view, as are the
    // game and help buttons after it.
    auto& overlay = content::AddBoxButton<ui::DefaultButton>(root, "TaskChestOverlayButton", 0,
                                                             -140, 160, 28, {0.3, 0.3, 0.6, 1});
    content::AddLabel(overlay.GetObject(), "Label", 0, 150, 18)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "fortuna.tasks";
    Bind(overlay, view, &Teasers::GameTeaser::OpenFortunaOverlay);
    auto& game = content::AddBoxButton<ui::DefaultButton>(root, "TaskChestGameButton", 115, 130, 24,
                                                          24, {0.3, 0.6, 0.3, 1});
    Bind(game, view, &Teasers::GameTeaser::OpenGame);
    auto& help = content::AddBoxButton<ui::DefaultButton>(root, "TaskChestHelpButton", -115, 130,
                                                          24, 24, {0.3, 0.3, 0.6, 1});
    Bind(help, view, &Teasers::GameTeaser::OpenFortunaFAQ);
}

}  // namespace

// Takes the labels by value, because the list is reused for each registration and given away at
// the end. Templates are the teasers built above; scenes use builders declared elsewhere.
void RegisterVovedaroChestContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The lambda captures nothing; it only fixes name, size and bar for the shared builder, so the
    // registered function needs just the root. The next two registrations do the same.
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::BarTeaserAddress), skinLabels,
        [](Object& root) { BuildFeatureTeaser(root, "TaskChestBarTeaser", 120, 120, true); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::TabTeaserAddress), skinLabels,
        [](Object& root) { BuildFeatureTeaser(root, "TaskChestTabTeaser", 120, 90, true); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::FeatureTeaserAddress), skinLabels,
        [](Object& root) { BuildFeatureTeaser(root, "TaskChestTeaser", 220, 160, true); });
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::GameTeaserAddress),
                                     skinLabels, &BuildGameTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainLayerAddress), skinLabels,
                                  &BuildMainScene);
    // The chest button's address gets the same builder as the main layer, so a change to
    // BuildMainScene affects both ways in.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::ChestButtonAddress), skinLabels,
                                  &BuildMainScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::FaqLayerAddress), skinLabels,
                                  &BuildFaqLayer);
    // The labels are moved only in this last call. A registration added after it would get a
    // moved-from list, so put new ones above.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::NoJokersPopupAddress),
                                  std::move(skinLabels), &BuildNoJokersPopup);
}

}  // namespace features::collection::VovedaroChest
